#pragma once

#include "DockMirror/DockBarModel.hpp"
#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

// The tile under a point of the input view, which covers the bar's tile strip. The point and the bounds are in
// the view's own coordinates with the origin at the bottom left and y growing upward. Every tile owns its
// extent and half the gap on either side, separators included; a point on the boundary of two belongs to the
// earlier one. The magnification room beyond the strip hits nothing.
std::optional<DockTileSpec> dockTileAt(const DockBarModel& model, double boundsWidth, double boundsHeight,
                                       Point point);

}  // namespace orv
