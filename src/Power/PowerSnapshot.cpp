#include "Power/PowerSnapshot.hpp"

#include <cmath>
#include <limits>

namespace orv {
namespace {

std::optional<int> percentOf(double full, double design) {
    const double percent = std::round(full / design * 100.0);
    // A garbled capacity must not turn into an overflowing cast.
    if (percent > std::numeric_limits<int>::max() || percent < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(percent);
}

}  // namespace

std::optional<int> PowerSnapshot::healthPercent() const {
    if (maxCapacityMAh && designCapacityMAh) {
        return *designCapacityMAh < 1 ? std::nullopt : percentOf(*maxCapacityMAh, *designCapacityMAh);
    }
    if (maxEnergyWattHours && designEnergyWattHours && *designEnergyWattHours > 0) {
        return percentOf(*maxEnergyWattHours, *designEnergyWattHours);
    }
    return std::nullopt;
}

}  // namespace orv
