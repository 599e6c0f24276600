#include "App/Simulated/SimulatedScreenPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Along one side: where a span starting at `start` on a screen from `from` over `extent` starts on a screen from
// `to` over `toExtent`.
double placedAlong(double start, double length, double from, double extent, double to, double toExtent) {
    const double before = start - from;
    const double after = from + extent - (start + length);
    if (before < 0 || after < 0 || before + after <= 0) {
        return before <= after ? to + before : to + toExtent - length - after;
    }
    return to + (toExtent - length) * before / (before + after);
}

double distanceTo(const Rect& screen, double x, double y) {
    const double dx = std::max({screen.x - x, 0.0, x - screen.maxX()});
    const double dy = std::max({screen.y - y, 0.0, y - screen.maxY()});
    return std::hypot(dx, dy);
}

}  // namespace

Rect shownOnThisScreen(const Rect& frame, const std::vector<Rect>& simulatedScreens, const Rect& thisScreen) {
    const auto own = std::ranges::min_element(
        simulatedScreens, {}, [&frame](const Rect& screen) { return distanceTo(screen, frame.midX(), frame.midY()); });
    if (own == simulatedScreens.end()) {
        return frame;
    }
    return {placedAlong(frame.x, frame.width, own->x, own->width, thisScreen.x, thisScreen.width),
            placedAlong(frame.y, frame.height, own->y, own->height, thisScreen.y, thisScreen.height), frame.width,
            frame.height};
}

}  // namespace orv
