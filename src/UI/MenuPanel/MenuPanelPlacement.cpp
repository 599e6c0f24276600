#include "UI/MenuPanel/MenuPanelPlacement.hpp"

#include <algorithm>

namespace orv::MenuPanelPlacement {
namespace {

double clampedInto(double value, double low, double length, double span) {
    return std::clamp(value, low, std::max(low, low + span - length));
}

}  // namespace

Rect frame(const std::optional<Rect>& statusItem, Point pointer, double width, double height, const Rect& area) {
    width = std::min(width, area.width);
    if (!statusItem) {
        height = std::min(height, area.height);
        return {clampedInto(pointer.x - width / 2, area.x, width, area.width),
                clampedInto(pointer.y, area.y, height, area.height), width, height};
    }
    const double x = clampedInto(statusItem->midX() - width / 2, area.x, width, area.width);
    if (statusItem->midY() < area.midY()) {
        const double top = std::max(statusItem->maxY() + kGap, area.y);
        height = std::clamp(height, 0.0, std::max(0.0, area.maxY() - top));
        return {x, top, width, height};
    }
    const double bottom = std::min(statusItem->y - kGap, area.maxY());
    height = std::clamp(height, 0.0, std::max(0.0, bottom - area.y));
    return {x, bottom - height, width, height};
}

}  // namespace orv::MenuPanelPlacement
