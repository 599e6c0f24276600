#pragma once

#include <optional>

namespace orv {

// How one brightness level is made: the panel's own level, a gamma dim below the lowest useful hardware
// level, or a boost above standard white. At most one of the two is present.
struct BrightnessPlan {
    float hardware = 0;
    std::optional<float> dimFactor;
    std::optional<float> boost;

    bool operator==(const BrightnessPlan&) const = default;

    // The level runs from 0 to 1 + headroom; the headroom is 0 where no boost is allowed.
    static BrightnessPlan forLevel(float value, float boostHeadroom);
};

}  // namespace orv
