#pragma once

#include "DockMirror/DockBarModel.hpp"
#include "Support/Geometry.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace orv {

// Where a Dock copy's bar draws what, in the bar view's own coordinates as it paints (origin at the top left, y
// growing downward), from the bar's formulas alone. Each tile stands in the slot the formulas give it, so the
// icons lie over the ranges the hit test gives them and under the label the formulas centre on them; a
// separator draws its thin line in the middle of its slot.
namespace DockBarDrawing {

enum class Edge { bottom, left, right };
Edge edgeOf(std::string_view orientation);

// The hover and press amounts are 0 at rest and 1 at their full effect; an animation runs them in between.
struct TileLook {
    double hover = 0;
    double press = 0;
};

struct TileDrawing {
    // The whole slot: the tile's extent along the bar, the tile row across it.
    Rect frame{};
    // For every kind but the separator: the icon's square, and the running indicator's circle between the icon
    // and the screen edge.
    Rect icon{};
    Rect indicator{};
    // For the separator: its drawn line.
    Rect separatorLine{};
    // The middle of the icon's side that faces the screen edge: a magnified icon grows away from it.
    Point scaleAnchor{};
};

struct Drawing {
    Edge edge = Edge::bottom;
    // The whole view: the bar with its magnification room, and the label's strip or column.
    double width = 0;
    double height = 0;
    // The bar's rounded background, along the screen edge: as long as the bar and as thick as its tile strip.
    Rect background{};
    double cornerRadius = 0;
    // The strip above a bottom bar, or the column beside a side bar, where the hover label floats.
    Rect labelArea{};
    std::vector<TileDrawing> tiles;
};

Drawing drawing(const DockBarModel& model);

// Where the hover label goes: its anchor is its centre at the bottom, its top left corner on the left edge and
// its top right corner on the right edge.
struct LabelPlacement {
    Edge edge = Edge::bottom;
    Point anchor{};
    double maxWidth = 0;
};
inline constexpr double kLabelHeight = 18;
inline constexpr double kLabelFontPoints = 12.5;
inline constexpr double kLabelHorizontalPadding = 9;
inline constexpr double kLabelCornerRadius = 9;

// None when no tile is hovered or its label is empty.
std::optional<LabelPlacement> labelPlacement(const DockBarModel& model);
// The label's rounded box for a text that is `textWidth` wide on one line, padded and at most the widest it
// may be; the text is cut at its tail to the box less its padding.
Rect labelFrame(const LabelPlacement& placement, double textWidth);

// How much an icon is scaled: magnified while hovered (never below its own size, even when the Dock's large
// size is smaller than its tile size), and pressed down a little.
double iconScale(const DockMetrics& metrics, TileLook look);
// How much a pressed icon is darkened: a brightness shift, from 0 down to -0.22.
double brightnessShift(TileLook look);
bool showsRunningIndicator(const DockBarStyle& style, const DockTileSpec& tile);

}  // namespace DockBarDrawing

}  // namespace orv
