#pragma once

#include "DockMirror/DockTile.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace orv {

// The bar's geometry, in points, from the tile list and the metrics alone: the drawn bar, the hit test and the
// panels' sizes all use these, so they agree without measuring any view. t is the tile size.
namespace DockBarGeometry {

// The inset of the tiles from every edge of the bar's background.
double barPadding(double tileSize);
double tileSpacing(double tileSize);
// The length along the bar a separator takes.
double separatorExtent(double tileSize);
double tileExtent(DockTileKind kind, double tileSize);
double barLength(std::span<const DockTileKind> kinds, double tileSize);
// Across the bar, with the room magnified tiles grow into.
double barThickness(double tileSize, bool magnification, double largeSize);
// Across the bar without that room: where the bar takes the pointer.
double hitThickness(double tileSize);

// "left" and "right" stand the bar on a side edge; every other word, the empty one included, puts it at the bottom.
bool isSideOrientation(std::string_view orientation);

struct BarSize {
    double width = 0;
    double height = 0;

    bool operator==(const BarSize&) const = default;
};
BarSize barSize(std::span<const DockTileKind> kinds, bool magnification, std::string_view orientation, double tileSize,
                double largeSize);

// From the start of the bar (its left end at the bottom, its top end on a side) to the middle of tile `index`.
double tileCenter(std::size_t index, std::span<const DockTileKind> kinds, double tileSize);

}  // namespace DockBarGeometry

}  // namespace orv
