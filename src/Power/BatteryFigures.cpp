#include "Power/BatteryFigures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace orv {
namespace {

using Figure = std::optional<double> BatteryFigures::*;

template <typename Read>
std::optional<double> sumOf(const std::vector<BatteryFigures>& batteries, Read read) {
    double total = 0;
    for (const BatteryFigures& battery : batteries) {
        const std::optional<double> value = std::invoke(read, battery);
        if (!value) {
            return std::nullopt;
        }
        total += *value;
    }
    return total;
}

bool anyIs(const std::vector<BatteryStatus>& statuses, BatteryStatus status) {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

}  // namespace

BatteryStatus batteryStatus(const std::optional<std::string>& text) {
    if (!text || *text == "Unknown") {
        return BatteryStatus::unreported;
    }
    if (*text == "Charging") {
        return BatteryStatus::charging;
    }
    if (*text == "Discharging") {
        return BatteryStatus::discharging;
    }
    if (*text == "Not charging") {
        return BatteryStatus::notCharging;
    }
    if (*text == "Full") {
        return BatteryStatus::full;
    }
    return BatteryStatus::unrecognized;
}

std::optional<double> BatteryFigures::current() const {
    if (currentNow) {
        return currentNow;
    }
    if (powerNow && voltageNow && *voltageNow >= 1) {
        return *powerNow / *voltageNow * 1e6;
    }
    return std::nullopt;
}

std::optional<double> BatteryFigures::power() const {
    if (currentNow && voltageNow) {
        return *currentNow * *voltageNow / 1e6;
    }
    return powerNow;
}

BatteryFigures combinedBatteries(const std::vector<BatteryFigures>& batteries) {
    if (batteries.size() <= 1) {
        return batteries.empty() ? BatteryFigures{} : batteries.front();
    }
    BatteryFigures combined;
    for (const Figure figure :
         {&BatteryFigures::chargeNow, &BatteryFigures::chargeFull, &BatteryFigures::chargeFullDesign,
          &BatteryFigures::energyNow, &BatteryFigures::energyFull, &BatteryFigures::energyFullDesign}) {
        combined.*figure = sumOf(batteries, figure);
    }
    // Each battery's rate at its own voltage, since the packs need not share one.
    combined.currentNow = sumOf(batteries, &BatteryFigures::current);
    combined.powerNow = sumOf(batteries, &BatteryFigures::power);
    return combined;
}

std::optional<std::int64_t> chargePercent(const BatteryFigures& battery) {
    if (battery.capacityPercent && *battery.capacityPercent >= 0 && *battery.capacityPercent <= 100) {
        return battery.capacityPercent;
    }
    for (const auto& [now, full] :
         {std::pair{battery.chargeNow, battery.chargeFull}, std::pair{battery.energyNow, battery.energyFull}}) {
        if (now && full && *now >= 0 && *full >= 1) {
            return std::llround(std::min(*now / *full * 100, 100.0));
        }
    }
    return std::nullopt;
}

PowerSourceState powerSourceState(const std::vector<BatteryStatus>& batteries, bool adapterOnline, bool adapterListed) {
    const bool charging = anyIs(batteries, BatteryStatus::charging);
    const bool discharging = anyIs(batteries, BatteryStatus::discharging);
    const bool resting = anyIs(batteries, BatteryStatus::full) || anyIs(batteries, BatteryStatus::notCharging);
    // Some machines publish no adapter at all; a battery that charges, or rests full or held back while none
    // drains, is on external power all the same.
    const bool external = adapterOnline || charging || (!adapterListed && resting && !discharging);
    ChargeState state = ChargeState::acIdle;
    if (charging) {
        state = ChargeState::charging;
    } else if (discharging) {
        state = external ? ChargeState::acIdle : ChargeState::discharging;
    } else if (anyIs(batteries, BatteryStatus::unrecognized)) {
        state = ChargeState::unknown;
    } else if (!external) {
        state = ChargeState::discharging;
    } else if (std::all_of(batteries.begin(), batteries.end(),
                           [](BatteryStatus status) { return status == BatteryStatus::full; })) {
        state = ChargeState::charged;
    }
    return {.isExternalConnected = external, .state = state};
}

}  // namespace orv
