#pragma once

#include "Platform/DisplayId.hpp"

#include <optional>

namespace orv {

// The hardware brightness of a built-in panel, 0 to 1.
class BuiltinBrightness {
public:
    virtual ~BuiltinBrightness() = default;
    // False when the system offers no way to set it; reads may still work.
    virtual bool canSetBrightness() const = 0;
    // True when the panel's level could be set but the system does not let this program.
    virtual bool needsPermission() const = 0;
    virtual std::optional<float> brightness(DisplayId display) = 0;
    // Does nothing when it cannot be set.
    virtual void setBrightness(DisplayId display, float level) = 0;
};

}  // namespace orv
