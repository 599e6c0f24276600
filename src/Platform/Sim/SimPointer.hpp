#pragma once

#include "Support/Date.hpp"

namespace orv {

// The simulated pointer settings; the system's default double-click interval is half a second.
struct SimPointer {
    TimeInterval doubleClickInterval = 0.5;
};

}  // namespace orv
