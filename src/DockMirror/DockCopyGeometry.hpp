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

}  // namespace DockCopyGeometry

}  // namespace orv
