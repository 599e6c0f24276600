#pragma once

#include "Support/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

// One window of another simulated application, in display coordinates.
struct SimWindow {
    std::uint32_t number = 0;
    std::int32_t ownerPID = 0;
    std::string ownerName;
    std::int64_t layer = 0;
    Rect frame{};
    // An application refuses to move a window it keeps in place, or to resize one of a fixed size.
    bool movable = true;
    bool resizable = true;
};

// One frame write the program asked of an application, whether or not it was taken.
struct SimWindowWrite {
    std::int32_t pid = 0;
    std::uint32_t window = 0;
    // A position write carries the origin, a size write the width and height.
    std::optional<Point> origin{};
    std::optional<double> width{};
    std::optional<double> height{};
    bool refused = false;

    bool operator==(const SimWindowWrite&) const = default;
};

// The other applications' windows of the simulated desktop, front to back.
struct SimWindows {
    std::vector<SimWindow> windows;
    // True as when the window server's list cannot be read.
    bool listUnavailable = false;
    // Applications whose windows cannot be read through Accessibility (no permission, no answer).
    std::set<std::int32_t> unreadableApplications;
    // Every frame write, in order.
    std::vector<SimWindowWrite> writes;

    SimWindow* find(std::uint32_t number);
    // The application's index-th window, in the order its Accessibility window list gives them.
    SimWindow* ofApplication(std::int32_t pid, std::size_t index);
};

}  // namespace orv
