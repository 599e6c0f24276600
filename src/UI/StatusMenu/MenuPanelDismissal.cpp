#include "UI/StatusMenu/MenuPanelDismissal.hpp"

#include <algorithm>

namespace orv::MenuPanelDismissal {
namespace {

bool inside(double x, double y, const Rect& rect) {
    return x >= rect.x && x < rect.maxX() && y > rect.y && y <= rect.maxY();
}

}  // namespace

bool closesOnClick(double x, double y, const std::optional<Rect>& popoverWindow, const std::vector<Rect>& exempt) {
    if (popoverWindow && inside(x, y, *popoverWindow)) {
        return false;
    }
    return std::ranges::none_of(exempt, [&](const Rect& rect) { return inside(x, y, rect); });
}

bool handleKeyDown(int keyCode, const std::function<bool()>& escapeCloseHandler) {
    return keyCode == kEscapeKeyCode && escapeCloseHandler && escapeCloseHandler();
}

}  // namespace orv::MenuPanelDismissal
