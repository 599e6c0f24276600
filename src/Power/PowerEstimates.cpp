#include "Power/PowerEstimates.hpp"

#include <cmath>
#include <cstdlib>

namespace orv {
namespace {

// What the battery holds, what it holds when full and the rate it moves at, all in one unit: charge in mAh at
// a current in mA, or energy in Wh at a power in W.
struct Reserve {
    double now = 0;
    std::optional<double> full;
    double perHour = 0;
};

std::optional<Reserve> reserveOf(const PowerSnapshot& snapshot) {
    if (snapshot.amperageMilliAmps && snapshot.currentCapacityMAh) {
        const double current = std::abs(static_cast<double>(*snapshot.amperageMilliAmps));
        if (current < 1) {
            return std::nullopt;
        }
        const std::optional<int> full = snapshot.maxCapacityMAh;
        return Reserve{.now = static_cast<double>(*snapshot.currentCapacityMAh),
                       .full = full ? std::optional<double>(*full) : std::nullopt,
                       .perHour = current};
    }
    if (snapshot.powerWatts && *snapshot.powerWatts > 0 && snapshot.currentEnergyWattHours) {
        return Reserve{.now = *snapshot.currentEnergyWattHours,
                       .full = snapshot.maxEnergyWattHours,
                       .perHour = *snapshot.powerWatts};
    }
    return std::nullopt;
}

// Minutes to move the given amount at the given rate per hour, kept only inside the plausible range.
std::optional<int> minutesFor(double amount, double perHour, int longest) {
    const double minutes = std::round(amount / perHour * 60.0);
    if (minutes < 1 || minutes > longest) {
        return std::nullopt;
    }
    return static_cast<int>(minutes);
}

}  // namespace

PowerSnapshot fillEstimates(PowerSnapshot snapshot) {
    const std::optional<Reserve> reserve = reserveOf(snapshot);
    if (!reserve) {
        return snapshot;
    }
    std::optional<int> minutes;
    if (snapshot.state == ChargeState::discharging && !snapshot.timeToEmptyMinutes && reserve->now > 0) {
        minutes = minutesFor(reserve->now, reserve->perHour, 2879);
        snapshot.timeToEmptyMinutes = minutes;
    } else if (snapshot.state == ChargeState::charging && !snapshot.timeToFullMinutes && reserve->full &&
               reserve->now < *reserve->full) {
        minutes = minutesFor(*reserve->full - reserve->now, reserve->perHour, 1439);
        snapshot.timeToFullMinutes = minutes;
    }
    if (minutes) {
        snapshot.isEstimateSettling = false;
    }
    return snapshot;
}

}  // namespace orv
