#pragma once

#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

// Where the mouse pointer is. Main thread only.
class PointerLocation {
public:
    virtual ~PointerLocation() = default;
    // In the desktop's window coordinates (origin at the lower left of the main screen, y growing upward);
    // none where the system cannot tell.
    virtual std::optional<Point> location() const = 0;
};

}  // namespace orv
