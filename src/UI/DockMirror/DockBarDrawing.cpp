#include "UI/DockMirror/DockBarDrawing.hpp"

#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockCopyGeometry.hpp"

#include <algorithm>

namespace orv::DockBarDrawing {
namespace {

// Above a bottom bar: the label's strip and the gap to the bar, in the panel's label room, whose top 2 points
// stay empty.
constexpr double kLabelStripHeight = 18;
constexpr double kLabelStripTop = 2;
constexpr double kSideLabelMaxWidth = 128;
constexpr double kBottomLabelMaxWidth = 240;
// Across a tile: the icon, a gap, then the running indicator nearest the screen edge.
constexpr double kIndicatorDiameter = 3.5;
constexpr double kIndicatorGap = 3;
constexpr double kPressedScale = 0.96;
constexpr double kPressedBrightness = -0.22;

double separatorPadding(double tileSize) {
    return std::max(0.06 * tileSize, 2.0);
}

double separatorLength(double tileSize) {
    return 0.66 * tileSize;
}

// One tile in its slot: `along` is where the slot starts from the bar's start, `row` the tile row (the
// background less its padding).
TileDrawing tileDrawing(Edge edge, DockTileKind kind, double tileSize, double along, double extent, const Rect& row) {
    const double t = tileSize;
    const double beside = kIndicatorDiameter + kIndicatorGap;
    const double pad = separatorPadding(t);
    TileDrawing tile;
    if (edge == Edge::bottom) {
        const double x = row.x + along;
        tile.frame = {x, row.y, extent, row.height};
        tile.icon = {x, row.maxY() - beside - t, t, t};
        tile.indicator = {x + t / 2 - kIndicatorDiameter / 2, row.maxY() - kIndicatorDiameter, kIndicatorDiameter,
                          kIndicatorDiameter};
        tile.separatorLine = {x + extent / 2 - 0.5, row.maxY() - pad - separatorLength(t), 1, separatorLength(t)};
        tile.scaleAnchor = {tile.icon.midX(), tile.icon.maxY()};
    } else {
        const double y = row.y + along;
        tile.frame = {row.x, y, row.width, extent};
        const double indicatorY = y + t / 2 - kIndicatorDiameter / 2;
        if (edge == Edge::left) {
            tile.icon = {row.x + beside, y, t, t};
            tile.indicator = {row.x, indicatorY, kIndicatorDiameter, kIndicatorDiameter};
            tile.separatorLine = {row.x + pad, y + extent / 2 - 0.5, separatorLength(t), 1};
            tile.scaleAnchor = {tile.icon.x, tile.icon.midY()};
        } else {
            tile.icon = {row.maxX() - beside - t, y, t, t};
            tile.indicator = {row.maxX() - kIndicatorDiameter, indicatorY, kIndicatorDiameter, kIndicatorDiameter};
            tile.separatorLine = {row.maxX() - pad - separatorLength(t), y + extent / 2 - 0.5, separatorLength(t), 1};
            tile.scaleAnchor = {tile.icon.maxX(), tile.icon.midY()};
        }
    }
    if (kind == DockTileKind::separator) {
        tile.icon = {};
        tile.indicator = {};
    } else {
        tile.separatorLine = {};
    }
    return tile;
}

}  // namespace

Edge edgeOf(std::string_view orientation) {
    if (orientation == "left") {
        return Edge::left;
    }
    return orientation == "right" ? Edge::right : Edge::bottom;
}

Drawing drawing(const DockBarModel& model) {
    const DockMetrics& metrics = model.metrics();
    const std::vector<DockTileKind> kinds = model.tileKinds();
    const double t = metrics.tileSize;
    const double padding = DockBarGeometry::barPadding(t);
    const double spacing = DockBarGeometry::tileSpacing(t);
    const double length = DockBarGeometry::barLength(kinds, t);
    const double thickness = DockBarGeometry::hitThickness(t);
    const DockBarGeometry::BarSize bar =
        DockBarGeometry::barSize(kinds, metrics.magnification, metrics.orientation, t, metrics.largeSize);

    // The view is the copy's visual panel: the bar and the label's room.
    const DockBarGeometry::BarSize panel = DockCopyGeometry::panelSize(model);
    const double column = panel.width - bar.width;
    Drawing result;
    result.edge = edgeOf(metrics.orientation);
    result.cornerRadius = std::max(0.34 * t, 12.0);
    result.width = panel.width;
    result.height = panel.height;
    switch (result.edge) {
        case Edge::bottom:
            result.labelArea = {0, kLabelStripTop, std::max(bar.width, 1.0), kLabelStripHeight};
            result.background = {0, panel.height - thickness, length, thickness};
            break;
        case Edge::left:
            result.labelArea = {bar.width, 0, column, std::max(bar.height, 1.0)};
            result.background = {0, 0, thickness, length};
            break;
        case Edge::right:
            result.labelArea = {0, 0, column, std::max(bar.height, 1.0)};
            result.background = {panel.width - thickness, 0, thickness, length};
            break;
    }
    const Rect& background = result.background;
    const Rect row{background.x + padding, background.y + padding, background.width - 2 * padding,
                   background.height - 2 * padding};
    // Along the bar the slots start at the background's own start, which the padding already insets.
    const Rect slots = result.edge == Edge::bottom ? Rect{background.x, row.y, row.width, row.height}
                                                   : Rect{row.x, background.y, row.width, row.height};
    double along = padding;
    for (const DockTileKind kind : kinds) {
        const double extent = DockBarGeometry::tileExtent(kind, t);
        result.tiles.push_back(tileDrawing(result.edge, kind, t, along, extent, slots));
        along += extent + spacing;
    }
    return result;
}

std::optional<LabelPlacement> labelPlacement(const DockBarModel& model) {
    const std::optional<std::size_t> index = model.hoveredTileIndex();
    if (!index || !model.visibleHoverLabel()) {
        return std::nullopt;
    }
    const Drawing bar = drawing(model);
    const double center = DockBarGeometry::tileCenter(*index, model.tileKinds(), model.metrics().tileSize);
    const Rect& area = bar.labelArea;
    if (bar.edge == Edge::bottom) {
        const double width = bar.width;
        // Near the bar's ends the label is held inside the bar's length, as far as it is wide.
        const double half = std::min(width / 2, kBottomLabelMaxWidth / 2);
        const double x = std::min(std::max(center, half), std::max(half, width - half));
        return LabelPlacement{Edge::bottom, {area.x + x, area.y + kLabelStripHeight / 2},
                              std::min(std::max(width - 16, 1.0), kBottomLabelMaxWidth)};
    }
    const double down = std::min(std::max(bar.height - kLabelHeight, 0.0), std::max(center - kLabelHeight / 2, 0.0));
    const double x = bar.edge == Edge::left ? area.x : area.maxX();
    return LabelPlacement{bar.edge, {x, area.y + down}, kSideLabelMaxWidth};
}

Rect labelFrame(const LabelPlacement& placement, double textWidth) {
    const double width = std::min(textWidth + 2 * kLabelHorizontalPadding, placement.maxWidth);
    const Point& at = placement.anchor;
    switch (placement.edge) {
        case Edge::left: return {at.x, at.y, width, kLabelHeight};
        case Edge::right: return {at.x - width, at.y, width, kLabelHeight};
        case Edge::bottom: break;
    }
    return {at.x - width / 2, at.y - kLabelHeight / 2, width, kLabelHeight};
}

double iconScale(const DockMetrics& metrics, TileLook look) {
    double magnified = 1;
    if (metrics.magnification && metrics.tileSize > 0) {
        magnified = std::max(metrics.largeSize, metrics.tileSize) / metrics.tileSize;
    }
    const double hovered = 1 + (magnified - 1) * look.hover;
    return hovered * (1 + (kPressedScale - 1) * look.press);
}

double brightnessShift(TileLook look) {
    return kPressedBrightness * look.press;
}

bool showsRunningIndicator(const DockBarStyle& style, const DockTileSpec& tile) {
    return style.showsRunningIndicators && tile.kind == DockTileKind::app && tile.isRunning;
}

}  // namespace orv::DockBarDrawing
