#include "UI/ClipboardPanel/ClipboardPanelPlacement.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr double kEdgeMargin = 20;
constexpr double kTopOffset = 72;

bool contains(const Rect& rect, Point point) {
    return point.x >= rect.x && point.x < rect.maxX() && point.y >= rect.y && point.y < rect.maxY();
}

}  // namespace

Rect clipboardPanelFrame(const std::vector<ClipboardPanelScreen>& screens, Point mouse) {
    Rect visible;
    const auto underMouse =
        std::ranges::find_if(screens, [mouse](const ClipboardPanelScreen& s) { return contains(s.frame, mouse); });
    if (underMouse != screens.end()) {
        visible = underMouse->visibleFrame;
    } else if (!screens.empty()) {
        visible = screens.front().visibleFrame;
    }
    // The last limit applied wins: the right edge over the left, the top over the bottom.
    const double midX = visible.x + visible.width / 2;
    const double x = std::min(std::max(midX - kClipboardPanelWidth / 2, visible.x + kEdgeMargin),
                              visible.maxX() - kClipboardPanelWidth - kEdgeMargin);
    const double y = std::max(std::min(visible.y + kTopOffset, visible.maxY() - kClipboardPanelHeight - kEdgeMargin),
                              visible.y + kEdgeMargin);
    return {x, y, kClipboardPanelWidth, kClipboardPanelHeight};
}

}  // namespace orv
