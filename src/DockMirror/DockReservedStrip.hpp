#pragma once

#include "DockMirror/DockMirrorSettings.hpp"
#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

// The band a Dock copy takes at its display's edge, which other windows are kept out of. Every rectangle is
// in display coordinates: origin at the top left of the main screen, y growing downward.
struct DockReservedStrip {
    Rect rect{};
    DockAxis axis = DockAxis::bottom;
    Rect displayBounds{};
    // The display less its menu bar and the real Dock.
    Rect usableBounds{};

    bool operator==(const DockReservedStrip&) const = default;
};

namespace DockReserveGeometry {

// Rectangles that share some area; touching edges do not.
bool overlaps(const Rect& a, const Rect& b);
// A window over the whole display, give or take 4 points, such as a maximised one, is the user's choice.
bool coversDisplay(const Rect& window, const Rect& display);
// Where the window goes to leave the strip: moved out whole when the usable part of its display has room,
// else shrunk to the room between the band and that limit when that is more than 60 points; none when the
// window stays as it is.
std::optional<Rect> targetFrame(const Rect& window, const DockReservedStrip& strip);
// The display's bounds less the insets its screen's visible frame leaves. The frames are in window
// coordinates (y growing upward), the bounds and the result in display coordinates.
Rect usableBounds(const Rect& displayBounds, const Rect& screenFrame, const Rect& visibleFrame);
// Each edge within the tolerance of the other's.
bool withinTolerance(const Rect& a, const Rect& b, double tolerance);

}  // namespace DockReserveGeometry

}  // namespace orv
