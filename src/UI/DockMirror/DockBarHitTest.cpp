#include "UI/DockMirror/DockBarHitTest.hpp"

#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockCopyGeometry.hpp"
#include "UI/DockMirror/DockBarDrawing.hpp"

namespace orv {

std::optional<DockTileSpec> dockTileAt(const DockBarModel& model, double boundsWidth, double boundsHeight,
                                       Point point) {
    const DockMetrics& metrics = model.metrics();
    const double t = metrics.tileSize;
    const double padding = DockBarGeometry::barPadding(t);
    const double spacing = DockBarGeometry::tileSpacing(t);
    const DockBarDrawing::Edge edge = DockBarDrawing::edgeOf(metrics.orientation);
    // The strip is where the copy's input panel lies within its visual one.
    const Rect strip = DockCopyGeometry::inputFrame({0, 0, boundsWidth, boundsHeight}, model);
    const bool inside =
        point.x >= strip.x && point.x <= strip.maxX() && point.y >= strip.y && point.y <= strip.maxY();
    if (!inside) {
        return std::nullopt;
    }
    if (edge == DockBarDrawing::Edge::bottom) {
        const double along = point.x - strip.x;
        double cursor = padding;
        for (const DockRenderTile& tile : model.tiles()) {
            const double extent = DockBarGeometry::tileExtent(tile.spec.kind, t);
            if (cursor - spacing / 2 <= along && along <= cursor + extent + spacing / 2) {
                return tile.spec;
            }
            cursor += extent + spacing;
        }
        return std::nullopt;
    }
    // Up a side bar the first tile is the top one.
    const double along = point.y - strip.y;
    double cursor = strip.height - padding;
    for (const DockRenderTile& tile : model.tiles()) {
        const double extent = DockBarGeometry::tileExtent(tile.spec.kind, t);
        if (cursor - extent - spacing / 2 <= along && along <= cursor + spacing / 2) {
            return tile.spec;
        }
        cursor -= extent + spacing;
    }
    return std::nullopt;
}

}  // namespace orv
