#pragma once

#include "Support/Date.hpp"
#include "Support/Geometry.hpp"
#include "Support/Signal.hpp"

namespace orv {

// The simulated pointer and its settings; the system's default double-click interval is half a second.
struct SimPointer {
    TimeInterval doubleClickInterval = 0.5;
    // In window coordinates: origin at the lower left of the main screen, y growing upward.
    Point location{};
    // Told after every movement.
    Signal<> moved{};

    // Moves the pointer as a person's hand does.
    void moveTo(Point to) {
        location = to;
        moved.send();
    }
};

}  // namespace orv
