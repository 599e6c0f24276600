#include "Power/PowerEstimates.hpp"

#include <cmath>
#include <cstdlib>

namespace orv {
namespace {

// Minutes to move the given charge at the given current, kept only inside the plausible range.
std::optional<int> minutesFor(double milliAmpHours, double milliAmps, int longest) {
    const double minutes = std::round(milliAmpHours / milliAmps * 60.0);
    if (minutes < 1 || minutes > longest) {
        return std::nullopt;
    }
    return static_cast<int>(minutes);
}

}  // namespace

PowerSnapshot fillEstimates(PowerSnapshot snapshot) {
    if (!snapshot.amperageMilliAmps) {
        return snapshot;
    }
    const double current = std::abs(static_cast<double>(*snapshot.amperageMilliAmps));
    if (current < 1) {
        return snapshot;
    }
    std::optional<int> minutes;
    if (snapshot.state == ChargeState::discharging && !snapshot.timeToEmptyMinutes && snapshot.currentCapacityMAh &&
        *snapshot.currentCapacityMAh >= 1) {
        minutes = minutesFor(*snapshot.currentCapacityMAh, current, 2879);
        snapshot.timeToEmptyMinutes = minutes;
    } else if (snapshot.state == ChargeState::charging && !snapshot.timeToFullMinutes && snapshot.currentCapacityMAh &&
               snapshot.maxCapacityMAh && *snapshot.currentCapacityMAh < *snapshot.maxCapacityMAh) {
        minutes =
            minutesFor(static_cast<double>(*snapshot.maxCapacityMAh) - *snapshot.currentCapacityMAh, current, 1439);
        snapshot.timeToFullMinutes = minutes;
    }
    if (minutes) {
        snapshot.isEstimateSettling = false;
    }
    return snapshot;
}

}  // namespace orv
