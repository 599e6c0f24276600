#pragma once

#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockBarModel.hpp"
#include "Support/Geometry.hpp"

#include <string_view>

namespace orv {

// Where a copy's panels stand at its screen's edge, in window coordinates (origin at the lower left of the main
// screen, y growing upward), from the bar's formulas alone, so the panels, the drawn bar and the hit test agree.
namespace DockCopyGeometry {

// The visual panel: the bar, and beside it the room of the floating label (a strip above a bottom bar, a
// column beside a side bar).
DockBarGeometry::BarSize panelSize(const DockBarModel& model);
// Centred along the edge, `edgeMargin` points from it.
Point shownOrigin(const Rect& screenFrame, DockBarGeometry::BarSize size, std::string_view orientation, double edgeMargin);
// Wholly beyond the edge, 2 points from it.
Point hiddenOrigin(const Rect& screenFrame, DockBarGeometry::BarSize size, std::string_view orientation);
// The input panel within a visual frame: the tile strip along the screen edge, without the magnification and
// label room.
Rect inputFrame(const Rect& visualFrame, const DockBarModel& model);

// Where the pointer brings an auto-hidden copy out and keeps it out: the tile strip of the shown copy
// (`shownInputFrame`), widened across the edge to the screen's border and 4 points beyond the strip's inner side.
// One zone for both ways, so a copy hides as soon as the pointer leaves it.
struct RevealZone {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;

    // Both ends of each range belong to the zone: the pointer pressed against the screen's border is in it.
    bool contains(Point point) const {
        return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
    }
};
RevealZone revealZone(const Rect& screenFrame, const Rect& shownInputFrame, std::string_view orientation);

}  // namespace DockCopyGeometry

}  // namespace orv
