#include "UI/StatusMenu/FallbackPanelPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace FallbackPanelPlacement {
namespace {

constexpr double kSmallestItemWidth = 20;
constexpr double kWidestItemWidth = 60;
constexpr double kEdgeTolerance = 1.0;
constexpr double kSmallestWindow = 64;

}  // namespace

bool isStatusItemOnScreen(const std::vector<ListedWindow>& windows, const std::set<std::string>& statusItemNames) {
    return std::ranges::any_of(windows, [&](const ListedWindow& window) {
        return window.layer == kStatusItemLayer && window.ownerName == "Control Center" && window.name &&
               statusItemNames.contains(*window.name);
    });
}

std::vector<Rect> occupiedStatusItemFrames(const std::vector<ListedWindow>& windows, std::int64_t ownPID,
                                           const Rect& screenFrame, double menuBarHeight, double primaryTop) {
    const double screenTop = primaryTop - screenFrame.maxY();
    const double screenCentre = screenFrame.x + screenFrame.width / 2;
    std::vector<Rect> occupied;
    for (const ListedWindow& window : windows) {
        if (!window.ownerName || *window.ownerName == "Dock" || *window.ownerName == "Window Server" ||
            window.ownerPID == ownPID || !window.bounds) {
            continue;
        }
        const Rect& bounds = *window.bounds;
        const bool inMenuBar = std::abs(bounds.y - screenTop) <= kEdgeTolerance && bounds.height <= menuBarHeight + 1 &&
                               bounds.width <= kLargestItemWidth;
        const bool rightHalf =
            bounds.x + bounds.width / 2 >= screenCentre && bounds.x >= screenFrame.x && bounds.x < screenFrame.maxX();
        if (inMenuBar && rightHalf) {
            occupied.push_back(bounds);
        }
    }
    return occupied;
}

double fallbackPanelWidth(double menuBarHeight, std::vector<double> widths) {
    std::erase_if(widths, [](double width) { return width < kSmallestItemWidth || width > kWidestItemWidth; });
    if (widths.empty()) {
        return menuBarHeight;
    }
    std::ranges::sort(widths);
    const std::size_t middle = widths.size() / 2;
    if (widths.size() % 2 == 1) {
        return widths[middle];
    }
    // std::round takes halves away from zero.
    return std::round((widths[middle - 1] + widths[middle]) / 2);
}

std::optional<Rect> fallbackPanelFrame(const Rect& screenFrame, double menuBarHeight, const std::vector<Rect>& occupied,
                                       std::optional<double> menuWidth) {
    if (occupied.empty()) {
        return std::nullopt;
    }
    std::vector<double> widths;
    double leftmost = occupied.front().x;
    for (const Rect& item : occupied) {
        widths.push_back(item.width);
        leftmost = std::min(leftmost, item.x);
    }
    const double width = fallbackPanelWidth(menuBarHeight, std::move(widths));
    const double x = leftmost - width;
    const double limit = menuWidth ? screenFrame.x + *menuWidth + width / 2 : screenFrame.x + screenFrame.width / 2;
    if (limit > x) {
        return std::nullopt;
    }
    return Rect{x, screenFrame.maxY() - menuBarHeight, width, menuBarHeight};
}

std::optional<DisplayID> activeDisplayID(double primaryTop, std::optional<std::int64_t> frontPID,
                                         const std::vector<ListedWindow>& windows,
                                         const std::vector<FallbackScreen>& screens) {
    if (!frontPID || windows.empty()) {
        return std::nullopt;
    }
    const auto front = std::ranges::find_if(windows, [&](const ListedWindow& window) {
        return window.ownerPID == frontPID && window.layer == 0 && window.bounds &&
               window.bounds->width >= kSmallestWindow && window.bounds->height >= kSmallestWindow;
    });
    if (front == windows.end()) {
        return std::nullopt;
    }
    const double centreX = front->bounds->x + front->bounds->width / 2;
    const double centreY = primaryTop - (front->bounds->y + front->bounds->height / 2);
    const auto screen = std::ranges::find_if(
        screens, [&](const FallbackScreen& candidate) { return candidate.frame.contains(centreX, centreY); });
    return screen != screens.end() ? std::optional(screen->id) : std::nullopt;
}

}  // namespace FallbackPanelPlacement

std::vector<FallbackPanelSpot> FallbackPanelPlanner::plan(const Inputs& inputs) {
    const double primaryTop = inputs.screens.empty() ? 0 : inputs.screens.front().frame.maxY();
    if (inputs.windows) {
        if (const auto active =
                FallbackPanelPlacement::activeDisplayID(primaryTop, inputs.frontPID, *inputs.windows, inputs.screens)) {
            activeDisplay_ = active;
        }
    }
    std::vector<FallbackPanelSpot> spots;
    for (const FallbackScreen& screen : inputs.screens) {
        const double menuBarHeight =
            std::max(inputs.statusBarThickness, screen.frame.maxY() - screen.visibleFrame.maxY());
        std::optional<Rect> frame;
        if (inputs.windows) {
            frame = FallbackPanelPlacement::fallbackPanelFrame(
                screen.frame, menuBarHeight,
                FallbackPanelPlacement::occupiedStatusItemFrames(*inputs.windows, inputs.ownPID, screen.frame,
                                                                 menuBarHeight, primaryTop),
                inputs.menuWidth);
        } else {
            frame = Rect{screen.frame.maxX() - menuBarHeight, screen.frame.maxY() - menuBarHeight, menuBarHeight,
                         menuBarHeight};
        }
        if (frame) {
            spots.push_back({screen.id, *frame, !activeDisplay_ || *activeDisplay_ == screen.id});
        }
    }
    return spots;
}

bool FallbackClickFilter::accept(double timestamp) {
    if (last_ && timestamp <= *last_ + kWindow) {
        return false;
    }
    last_ = timestamp;
    return true;
}

}  // namespace orv
