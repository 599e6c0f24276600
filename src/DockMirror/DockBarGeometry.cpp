#include "DockMirror/DockBarGeometry.hpp"

#include <algorithm>

namespace orv::DockBarGeometry {
namespace {

// Room for the running indicator below the tiles.
constexpr double kIndicatorRoom = 7;

}  // namespace

double barPadding(double tileSize) {
    return std::max(0.16 * tileSize, 7.0);
}

double tileSpacing(double tileSize) {
    return std::max(0.12 * tileSize, 4.0);
}

double separatorExtent(double tileSize) {
    return 2 * std::max(0.1 * tileSize, 3.0) + 1;
}

double tileExtent(DockTileKind kind, double tileSize) {
    return kind == DockTileKind::separator ? separatorExtent(tileSize) : tileSize;
}

double barLength(std::span<const DockTileKind> kinds, double tileSize) {
    double length = 2 * barPadding(tileSize);
    for (const DockTileKind kind : kinds) {
        length += tileExtent(kind, tileSize);
    }
    if (!kinds.empty()) {
        length += tileSpacing(tileSize) * static_cast<double>(kinds.size() - 1);
    }
    return length;
}

double barThickness(double tileSize, bool magnification, double largeSize) {
    const double room = magnification ? std::max(largeSize - tileSize, 0.0) : std::max(0.08 * tileSize, 4.0);
    return hitThickness(tileSize) + room;
}

double hitThickness(double tileSize) {
    return 2 * barPadding(tileSize) + tileSize + kIndicatorRoom;
}

bool isSideOrientation(std::string_view orientation) {
    return orientation == "left" || orientation == "right";
}

BarSize barSize(std::span<const DockTileKind> kinds, bool magnification, std::string_view orientation, double tileSize,
                double largeSize) {
    const double length = barLength(kinds, tileSize);
    const double thickness = barThickness(tileSize, magnification, largeSize);
    return isSideOrientation(orientation) ? BarSize{thickness, length} : BarSize{length, thickness};
}

double tileCenter(std::size_t index, std::span<const DockTileKind> kinds, double tileSize) {
    double center = barPadding(tileSize);
    for (std::size_t before = 0; before < index && before < kinds.size(); ++before) {
        center += tileExtent(kinds[before], tileSize) + tileSpacing(tileSize);
    }
    if (index < kinds.size()) {
        center += tileExtent(kinds[index], tileSize) / 2;
    }
    return center;
}

}  // namespace orv::DockBarGeometry
