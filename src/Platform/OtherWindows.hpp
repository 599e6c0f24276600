#pragma once

#include "Support/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One window of the on-screen window list, in display coordinates (origin at the top left of the main screen,
// y growing downward).
struct OnScreenWindow {
    std::uint32_t number = 0;
    std::int32_t ownerPID = 0;
    std::string ownerName;
    // 0 for ordinary application windows; the Dock, menus and panels above them stand in higher layers.
    std::int64_t layer = 0;
    Rect bounds{};

    bool operator==(const OnScreenWindow&) const = default;
};

// Other applications' windows: the on-screen window list, and their frames read and set through the
// Accessibility interface of the application that owns them. A write may be refused, or the application may
// answer it without moving; only reading the frame again tells. Main thread only.
class OtherWindows {
public:
    virtual ~OtherWindows() = default;

    // Front to back, without desktop elements; empty when the list cannot be read.
    virtual std::vector<OnScreenWindow> onScreenWindows() = 0;
    // The frames of the application's Accessibility windows, in its order, none for a window whose frame
    // cannot be read; none at all when its window list cannot be read (no permission, no answer).
    virtual std::optional<std::vector<std::optional<Rect>>> windowFrames(std::int32_t pid) = 0;
    // Writes one window's position, then its size: false when a write is refused.
    virtual bool setWindowPosition(std::int32_t pid, std::size_t window, Point origin) = 0;
    virtual bool setWindowSize(std::int32_t pid, std::size_t window, double width, double height) = 0;
};

}  // namespace orv
