#include "Displays/BrightnessPlan.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Below this the panel's backlight barely changes, so the rest of the way down is done in gamma.
constexpr float kDimmingThreshold = 0.2F;
// The darkest the gamma dim goes, at level 0.
constexpr float kDimFloor = 0.15F;

}  // namespace

BrightnessPlan BrightnessPlan::forLevel(float value, float boostHeadroom) {
    if (std::isnan(value)) {
        value = 0;
    }
    BrightnessPlan plan{.hardware = std::clamp(value, 0.0F, 1.0F), .dimFactor = std::nullopt, .boost = std::nullopt};
    if (value > 1.0F && boostHeadroom > 0) {
        plan.boost = std::min((value - 1.0F) / boostHeadroom, 1.0F);
    } else if (value < kDimmingThreshold) {
        plan.dimFactor = plan.hardware / kDimmingThreshold * (1.0F - kDimFloor) + kDimFloor;
    }
    return plan;
}

}  // namespace orv
