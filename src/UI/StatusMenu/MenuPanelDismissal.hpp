#pragma once

#include "UI/StatusMenu/FallbackPanelPlacement.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace orv {

// When the menu-bar popover closes by itself: on a click elsewhere, and on Escape.
namespace MenuPanelDismissal {

inline constexpr int kEscapeKeyCode = 53;

// Whether a click at this screen point closes the shown popover. A click in the popover's own window, on
// the status button or on a fallback panel (the exempt rectangles) leaves it open. Screen y grows upward:
// a rectangle holds its top edge and its left edge, not its bottom or right edge.
bool closesOnClick(double x, double y, const std::optional<Rect>& popoverWindow, const std::vector<Rect>& exempt);

// A key pressed while the popover is up: Escape asks the close handler, if there is one, and is used up
// when the handler closed the popover. Whether the key is used up.
bool handleKeyDown(int keyCode, const std::function<bool()>& escapeCloseHandler);

}  // namespace MenuPanelDismissal
}  // namespace orv
