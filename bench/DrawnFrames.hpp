#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace orv {

// Watches, on a connection of its own to the X server, what the server draws into one window, and keeps the
// moment the last drawing reached this watcher: when a person sees a frame, whatever the program that handed it
// over does afterwards. A frame drawn in several rectangles is seen once the last of them is drawn.
class DrawnFrames {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Null where DISPLAY names no X server, or one without the DAMAGE extension.
    static std::unique_ptr<DrawnFrames> watch(std::uint32_t window);
    virtual ~DrawnFrames() = default;

    // The moment the last drawing since `from` was seen; when none is seen yet, the first one to come within the
    // time given.
    virtual std::optional<TimePoint> lastDrawnSince(TimePoint from, std::chrono::milliseconds patience) = 0;
};

}  // namespace orv
