#include "UI/Power/PowerPageRules.hpp"

#include "Power/PowerTexts.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <optional>

namespace orv {
namespace {

constexpr std::string_view kDash = "—";

// The battery's own watt-hours when it counts energy; else its charge at the present voltage.
std::optional<double> fullChargeWattHours(const PowerSnapshot& snapshot) {
    if (snapshot.maxEnergyWattHours) {
        return snapshot.maxEnergyWattHours;
    }
    if (!snapshot.voltageVolts || !snapshot.maxCapacityMAh) {
        return std::nullopt;
    }
    return *snapshot.voltageVolts * *snapshot.maxCapacityMAh / 1000.0;
}

std::string fullChargeCapacityText(const PowerSnapshot& snapshot, const LocalizedBundle& texts,
                                   std::string_view separator) {
    if (const std::optional<double> wattHours = fullChargeWattHours(snapshot)) {
        return PowerTexts::decimal(*wattHours, 0, separator) + " " + texts.localizedString("Wh");
    }
    if (snapshot.maxCapacityMAh) {
        return std::to_string(*snapshot.maxCapacityMAh) + " " + texts.localizedString("mAh");
    }
    return std::string(kDash);
}

}  // namespace

PowerBadge chargeStatusBadge(const PowerSnapshot& snapshot) {
    switch (snapshot.state) {
        case ChargeState::charging: return {"Charging", OVBadgeTone::green};
        case ChargeState::charged: return {"Charged", OVBadgeTone::green};
        case ChargeState::acIdle: return {"On AC", OVBadgeTone::blue};
        case ChargeState::discharging:
            return {"On battery",
                    snapshot.percentage && *snapshot.percentage < 21 ? OVBadgeTone::red : OVBadgeTone::amber};
        case ChargeState::unknown: break;
    }
    return {std::string(kDash), OVBadgeTone::neutral};
}

std::vector<EstimateCell> estimateCells(const PowerSnapshot& snapshot, const LocalizedBundle& texts,
                                        std::string_view decimalSeparator) {
    std::string chargeTime(kDash);
    if (snapshot.state == ChargeState::charging) {
        chargeTime = PowerTexts::timeText(snapshot.timeToFullMinutes, texts);
    } else if (snapshot.state == ChargeState::charged) {
        chargeTime = texts.localizedString("Full");
    }
    const bool discharging = snapshot.state == ChargeState::discharging;
    return {
        {"battery.100.bolt", texts.localizedString("Charge time"), chargeTime},
        {"hourglass", texts.localizedString("Battery life"),
         discharging ? PowerTexts::timeText(snapshot.timeToEmptyMinutes, texts) : std::string(kDash)},
        {"bolt.fill", texts.localizedString(discharging ? "Power draw" : "Live wattage"),
         PowerTexts::wattsText(snapshot.powerWatts, texts, decimalSeparator)},
        {"battery.100", texts.localizedString("Full-charge capacity"),
         fullChargeCapacityText(snapshot, texts, decimalSeparator)},
    };
}

AdviceLook adviceLook(ChargerAdviceStatus status) {
    switch (status) {
        case ChargerAdviceStatus::noBattery: return {"powerplug", OVColor::ink3, OVBadgeTone::neutral};
        case ChargerAdviceStatus::noCharger: return {"battery.75", OVColor::ink3, OVBadgeTone::neutral};
        case ChargerAdviceStatus::wattageUnknown: return {"powerplug", OVColor::ink3, OVBadgeTone::neutral};
        case ChargerAdviceStatus::adapterOK: return {"checkmark.circle.fill", OVColor::green, OVBadgeTone::green};
        case ChargerAdviceStatus::lowWattage:
            return {"exclamationmark.triangle.fill", OVColor::amber, OVBadgeTone::amber};
        case ChargerAdviceStatus::reservePower:
            return {"exclamationmark.triangle.fill", OVColor::red, OVBadgeTone::red};
        case ChargerAdviceStatus::chargingPaused: return {"pause.circle.fill", OVColor::blue, OVBadgeTone::blue};
    }
    return {"powerplug", OVColor::ink3, OVBadgeTone::neutral};
}

std::vector<PowerBadge> wattageChips(const ChargerAdvice& advice, const LocalizedBundle& texts) {
    std::vector<PowerBadge> chips;
    if (advice.adapterWatts) {
        chips.push_back({PowerTexts::filled(texts.localizedString("%d W connected"), {*advice.adapterWatts}),
                         OVBadgeTone::neutral});
    }
    if (advice.minimumWatts) {
        const bool short_ =
            advice.status == ChargerAdviceStatus::lowWattage || advice.status == ChargerAdviceStatus::reservePower;
        chips.push_back({PowerTexts::filled(texts.localizedString("%d W minimum"), {*advice.minimumWatts}),
                         short_ ? OVBadgeTone::amber : OVBadgeTone::neutral});
    }
    if (advice.fastChargeWatts) {
        chips.push_back({PowerTexts::filled(texts.localizedString("%d W fast charge"), {*advice.fastChargeWatts}),
                         OVBadgeTone::neutral});
    }
    return chips;
}

std::vector<DetailRow> powerDetailRows(const PowerSnapshot& snapshot, const LocalizedBundle& texts,
                                       std::string_view decimalSeparator) {
    std::vector<DetailRow> rows;
    if (snapshot.voltageVolts) {
        rows.push_back({"Voltage", PowerTexts::decimal(*snapshot.voltageVolts, 2, decimalSeparator) + " V"});
    }
    if (snapshot.amperageMilliAmps) {
        rows.push_back(
            {"Current", PowerTexts::decimal(*snapshot.amperageMilliAmps / 1000.0, 2, decimalSeparator) + " A"});
    }
    if (snapshot.adapterWatts) {
        rows.push_back({"Adapter", PowerTexts::filled(texts.localizedString("%d W"), {*snapshot.adapterWatts})});
    }
    if (snapshot.temperatureCelsius) {
        rows.push_back({"Temperature", PowerTexts::decimal(*snapshot.temperatureCelsius, 1, decimalSeparator) + " °C"});
    }
    if (snapshot.cycleCount) {
        rows.push_back({"Cycle count", std::to_string(*snapshot.cycleCount)});
    }
    if (const std::optional<int> health = snapshot.healthPercent()) {
        rows.push_back({"Battery health", std::to_string(*health) + " %"});
    }
    const std::optional<double> wattHours = fullChargeWattHours(snapshot);
    if (wattHours && snapshot.maxCapacityMAh) {
        rows.push_back(
            {"Capacity", PowerTexts::energyText(*snapshot.maxCapacityMAh, *wattHours, texts, decimalSeparator)});
    }
    return rows;
}

}  // namespace orv
