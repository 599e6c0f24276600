#pragma once

#include "Power/MachinePowerNeedsProviding.hpp"
#include "Power/PowerSnapshot.hpp"

#include <optional>

namespace orv {

enum class ChargerAdviceStatus {
    noBattery,
    noCharger,
    wattageUnknown,
    adapterOK,
    lowWattage,
    reservePower,
    chargingPaused
};

// Whether the connected adapter is strong enough for this machine. Pure.
struct ChargerAdvice {
    ChargerAdviceStatus status = ChargerAdviceStatus::noBattery;
    // Carried only when the verdict is about the adapter itself.
    std::optional<int> adapterWatts{};
    // The machine's needs, always carried.
    std::optional<int> minimumWatts{};
    std::optional<int> fastChargeWatts{};

    bool operator==(const ChargerAdvice&) const = default;

    static ChargerAdvice evaluate(const PowerSnapshot& snapshot, const MachinePowerNeedsProviding& hardware);
};

}  // namespace orv
