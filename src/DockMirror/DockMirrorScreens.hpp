#pragma once

#include "Platform/DisplayId.hpp"
#include "Support/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// One connected screen, in the screen list's order, in window coordinates (origin at the lower left of the
// main screen, y growing upward); only the first of the list is primary.
struct ScreenInfo {
    Rect frame{};
    Rect visibleFrame{};
    bool isPrimary = false;

    bool operator==(const ScreenInfo&) const = default;
};

// A screen the Dock copy can be shown on, and its label in menus.
struct DockDisplayChoice {
    std::uint32_t id = 0;
    std::string name{};

    bool operator==(const DockDisplayChoice&) const = default;
};

// The one-line summary of where the copies are.
struct DockMirrorStatus {
    bool isEnabled = false;
    int displayCount = 0;
    int mirrorCount = 0;
    // None when the real Dock's screen is not found.
    std::optional<std::string> dockScreenName{};
    std::vector<std::string> mirroredScreenNames{};

    bool operator==(const DockMirrorStatus&) const = default;
};

}  // namespace orv
