#include "UI/MenuPanel/MenuPanelPlacement.hpp"

#include <algorithm>

namespace orv::MenuPanelPlacement {
namespace {

double clampedInto(double value, double low, double length, double span) {
    return std::clamp(value, low, std::max(low, low + span - length));
}

}  // namespace

Point origin(const std::optional<Rect>& statusItem, Point pointer, double width, double height, const Rect& area) {
    double x = pointer.x - width / 2;
    double y = pointer.y;
    if (statusItem) {
        x = statusItem->midX() - width / 2;
        y = statusItem->midY() < area.midY() ? statusItem->maxY() + kGap : statusItem->y - height - kGap;
    }
    return {clampedInto(x, area.x, width, area.width), clampedInto(y, area.y, height, area.height)};
}

}  // namespace orv::MenuPanelPlacement
