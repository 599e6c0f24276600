#include "DockMirror/DockReservedStrip.hpp"

#include <algorithm>
#include <cmath>

namespace orv::DockReserveGeometry {
namespace {

constexpr double kCoverSlack = 4;
// A window shrunk to less than this would be of no use where it stands.
constexpr double kSmallestRoom = 60;

}  // namespace

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

bool coversDisplay(const Rect& window, const Rect& display) {
    return window.x <= display.x + kCoverSlack && window.y <= display.y + kCoverSlack &&
           window.maxX() >= display.maxX() - kCoverSlack && window.maxY() >= display.maxY() - kCoverSlack;
}

std::optional<Rect> targetFrame(const Rect& window, const DockReservedStrip& strip) {
    if (!overlaps(window, strip.rect)) {
        return std::nullopt;
    }
    const Rect& band = strip.rect;
    switch (strip.axis) {
        case DockAxis::bottom: {
            if (!(band.y < window.maxY())) {
                return std::nullopt;
            }
            const double movedY = window.y - (window.maxY() - band.y);
            const double limit = std::max(strip.displayBounds.y, strip.usableBounds.y);
            if (limit <= movedY) {
                return Rect{window.x, movedY, window.width, window.height};
            }
            const double room = band.y - limit;
            return room > kSmallestRoom ? std::optional(Rect{window.x, limit, window.width, room}) : std::nullopt;
        }
        case DockAxis::left: {
            if (!(window.x < band.maxX())) {
                return std::nullopt;
            }
            const double limit = std::min(strip.displayBounds.maxX(), strip.usableBounds.maxX());
            if (band.maxX() + window.width <= limit) {
                return Rect{band.maxX(), window.y, window.width, window.height};
            }
            const double room = limit - band.maxX();
            return room > kSmallestRoom ? std::optional(Rect{band.maxX(), window.y, room, window.height})
                                        : std::nullopt;
        }
        case DockAxis::right: {
            if (!(band.x < window.maxX())) {
                return std::nullopt;
            }
            const double movedX = window.x - (window.maxX() - band.x);
            const double limit = std::max(strip.displayBounds.x, strip.usableBounds.x);
            if (limit <= movedX) {
                return Rect{movedX, window.y, window.width, window.height};
            }
            const double room = band.x - limit;
            return room > kSmallestRoom ? std::optional(Rect{limit, window.y, room, window.height}) : std::nullopt;
        }
    }
    return std::nullopt;
}

Rect usableBounds(const Rect& displayBounds, const Rect& screenFrame, const Rect& visibleFrame) {
    const double top = std::max(screenFrame.maxY() - visibleFrame.maxY(), 0.0);
    const double bottom = std::max(visibleFrame.y - screenFrame.y, 0.0);
    const double left = std::max(visibleFrame.x - screenFrame.x, 0.0);
    const double right = std::max(screenFrame.maxX() - visibleFrame.maxX(), 0.0);
    return {displayBounds.x + left, displayBounds.y + top, std::max(displayBounds.width - left - right, 0.0),
            std::max(displayBounds.height - top - bottom, 0.0)};
}

bool withinTolerance(const Rect& a, const Rect& b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.width - b.width) < tolerance && std::abs(a.height - b.height) < tolerance;
}

}  // namespace orv::DockReserveGeometry
