#pragma once

#include "Support/Signal.hpp"

#include <functional>

namespace orv {

// Tells of every movement of the pointer, over other applications' windows and over the program's own. A
// watcher is told once the movement is done: the pointer's location already says where it went. Main thread
// only.
class PointerMovements {
public:
    virtual ~PointerMovements() = default;
    // Calls `moved` after each movement until the subscription ends.
    [[nodiscard]] virtual Subscription watch(std::function<void()> moved) = 0;
};

}  // namespace orv
