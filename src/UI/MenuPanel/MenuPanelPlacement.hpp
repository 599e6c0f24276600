#pragma once

#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

// Where the popover with the menu-bar panel goes. Screen points, y growing downward.
namespace MenuPanelPlacement {

// Between the status item and the panel.
inline constexpr double kGap = 6;

// The panel's top left: centred under the status item it opened from, or above it when the item sits in the
// screen's lower half (a bottom panel); at the pointer when the desktop gives no item's place. Kept within
// the screen's usable area.
Point origin(const std::optional<Rect>& statusItem, Point pointer, double width, double height, const Rect& area);

}  // namespace MenuPanelPlacement
}  // namespace orv
