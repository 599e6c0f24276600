#pragma once

#include "Platform/DisplayId.hpp"

#include <optional>
#include <vector>

namespace orv {

// A display's transfer table: three channels of the same length, each sample 0 to 1.
struct GammaTable {
    std::vector<float> red;
    std::vector<float> green;
    std::vector<float> blue;

    bool operator==(const GammaTable&) const = default;
};

class GammaTables {
public:
    virtual ~GammaTables() = default;
    // The display's present table; none when it has none or it cannot be read.
    virtual std::optional<GammaTable> readTable(DisplayId display) = 0;
    virtual void writeTable(DisplayId display, const GammaTable& table) = 0;
    // Gives every display the table of its colour profile again.
    virtual void restoreColorProfiles() = 0;
};

}  // namespace orv
