#include "Displays/LevelPercent.hpp"

#include <cmath>
#include <limits>

namespace orv {

std::string levelPercentText(std::optional<float> level) {
    if (!level) {
        return "—";
    }
    const double percent = std::round(static_cast<double>(*level) * 100.0);
    // Also false for NaN.
    if (!(std::abs(percent) <= std::numeric_limits<int>::max())) {
        return "—";
    }
    return std::to_string(static_cast<int>(percent)) + "%";
}

}  // namespace orv
