#include "Power/PowerSnapshot.hpp"

#include <cmath>
#include <limits>

namespace orv {

std::optional<int> PowerSnapshot::healthPercent() const {
    if (!maxCapacityMAh || !designCapacityMAh || *designCapacityMAh < 1) {
        return std::nullopt;
    }
    const double percent = std::round(static_cast<double>(*maxCapacityMAh) / *designCapacityMAh * 100.0);
    // A garbled capacity must not turn into an overflowing cast.
    if (percent > std::numeric_limits<int>::max() || percent < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(percent);
}

}  // namespace orv
