#include "Power/PowerTexts.hpp"

#include <charconv>
#include <initializer_list>

namespace orv::PowerTexts {

std::string filled(std::string_view format, std::initializer_list<int> numbers) {
    std::string text;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%d") == 0 && next != numbers.end()) {
            text += std::to_string(*next++);
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string decimal(double value, int decimals, std::string_view separator) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("—");
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

std::string title(ChargerAdviceStatus status, const LocalizedBundle& texts) {
    switch (status) {
        case ChargerAdviceStatus::noBattery: return texts.localizedString("No battery detected");
        case ChargerAdviceStatus::noCharger: return texts.localizedString("No charger connected");
        case ChargerAdviceStatus::wattageUnknown: return texts.localizedString("Adapter wattage unknown");
        case ChargerAdviceStatus::adapterOK: return texts.localizedString("Adapter power OK");
        case ChargerAdviceStatus::lowWattage: return texts.localizedString("Low-wattage adapter");
        case ChargerAdviceStatus::reservePower: return texts.localizedString("Reserve power");
        case ChargerAdviceStatus::chargingPaused: return texts.localizedString("Charging paused");
    }
    return {};
}

std::string badgeLabel(ChargerAdviceStatus status, const LocalizedBundle& texts) {
    switch (status) {
        case ChargerAdviceStatus::noBattery: return texts.localizedString("Desktop");
        case ChargerAdviceStatus::noCharger: return texts.localizedString("Battery");
        case ChargerAdviceStatus::wattageUnknown: return texts.localizedString("Unknown");
        case ChargerAdviceStatus::adapterOK: return texts.localizedString("OK");
        case ChargerAdviceStatus::lowWattage:
        case ChargerAdviceStatus::reservePower: return texts.localizedString("Needs stronger adapter");
        case ChargerAdviceStatus::chargingPaused: return texts.localizedString("Paused");
    }
    return {};
}

std::string detail(const ChargerAdvice& advice, const LocalizedBundle& texts) {
    switch (advice.status) {
        case ChargerAdviceStatus::noBattery:
            return texts.localizedString("This Mac has no internal battery to protect.");
        case ChargerAdviceStatus::noCharger:
            return texts.localizedString("This Mac is running on battery. Connect a charger to see adapter wattage.");
        case ChargerAdviceStatus::wattageUnknown:
            return texts.localizedString(
                "macOS did not report charger wattage. Check System Information > Power if charging looks wrong.");
        case ChargerAdviceStatus::adapterOK:
            if (advice.adapterWatts && advice.fastChargeWatts && *advice.adapterWatts < *advice.fastChargeWatts) {
                return filled(texts.localizedString("This adapter meets the recommended minimum. Fast charging on "
                                                    "this Mac needs %d W or more."),
                              {*advice.fastChargeWatts});
            }
            return texts.localizedString("This adapter meets Apple's recommended minimum for this Mac.");
        case ChargerAdviceStatus::lowWattage:
            if (advice.adapterWatts && advice.minimumWatts) {
                return filled(texts.localizedString("%d W is below the %d W recommended minimum for this Mac. It may "
                                                    "charge slowly or drain the battery under load."),
                              {*advice.adapterWatts, *advice.minimumWatts});
            }
            return texts.localizedString("This power source may be too small for this Mac under load.");
        case ChargerAdviceStatus::reservePower:
            if (advice.minimumWatts) {
                return filled(texts.localizedString(
                                  "This source can run the Mac, but does not have enough headroom to charge normally. "
                                  "Long sessions can keep the battery cycling while plugged in; use at least %d W."),
                              {*advice.minimumWatts});
            }
            return texts.localizedString(
                "This source can run the Mac, but does not have enough headroom to charge normally.");
        case ChargerAdviceStatus::chargingPaused:
            return texts.localizedString(
                "macOS may pause charging to protect battery health, or because current load is higher than adapter "
                "headroom.");
    }
    return {};
}

std::string batterySymbolName(const PowerSnapshot& snapshot) {
    if (snapshot.state == ChargeState::charging || snapshot.state == ChargeState::charged) {
        return "battery.100.bolt";
    }
    const std::int64_t percent = snapshot.percentage.value_or(0);
    const char* level = percent <= 10   ? "0"
                        : percent <= 35 ? "25"
                        : percent <= 60 ? "50"
                        : percent <= 85 ? "75"
                                        : "100";
    return std::string("battery.") + level;
}

std::string timeText(std::optional<int> minutes, const LocalizedBundle& texts) {
    if (!minutes || *minutes < 0) {
        return texts.localizedString("Calculating…");
    }
    const std::string min = texts.localizedString("min");
    if (*minutes < 60) {
        return std::to_string(*minutes) + " " + min;
    }
    std::string text = std::to_string(*minutes / 60) + " " + texts.localizedString("h");
    if (*minutes % 60 != 0) {
        text += " " + std::to_string(*minutes % 60) + " " + min;
    }
    return text;
}

std::string wattsText(std::optional<double> watts, const LocalizedBundle& texts, std::string_view decimalSeparator) {
    if (!watts) {
        return "—";
    }
    return decimal(*watts, 1, decimalSeparator) + " " + texts.localizedString("W");
}

std::string energyText(int milliampHours, double wattHours, const LocalizedBundle& texts,
                       std::string_view decimalSeparator) {
    return decimal(wattHours, 0, decimalSeparator) + " " + texts.localizedString("Wh") + " · " +
           std::to_string(milliampHours) + " " + texts.localizedString("mAh");
}

}  // namespace orv::PowerTexts
