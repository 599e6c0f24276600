#pragma once

#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

// Where the popover with the menu-bar panel goes and how tall it may be. Screen points, y growing downward.
namespace MenuPanelPlacement {

// Between the status item and the panel.
inline constexpr double kGap = 6;

// The popover's frame for a panel of the given size: centred under the status item it opened from, or above
// it when the item sits in the screen's lower half (a bottom panel); at the pointer when the desktop gives no
// item's place. It stays within the screen's usable area and off the item: a panel taller than the room
// there gets a shorter frame, and the panel scrolls within it.
Rect frame(const std::optional<Rect>& statusItem, Point pointer, double width, double height, const Rect& area);

}  // namespace MenuPanelPlacement
}  // namespace orv
