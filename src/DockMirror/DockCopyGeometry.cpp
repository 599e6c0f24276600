#include "DockMirror/DockCopyGeometry.hpp"

#include "DockMirror/DockMirrorViews.hpp"

#include <algorithm>

namespace orv::DockCopyGeometry {
namespace {

// The floating label's room: a strip above a bottom bar, a column beside a side bar.
constexpr double kLabelStripHeight = 24;
constexpr double kLabelColumnWidth = 140;
constexpr double kHiddenGap = 2;
constexpr double kRevealThreshold = 4;

}  // namespace

DockBarGeometry::BarSize panelSize(const DockBarModel& model) {
    const DockMetrics& metrics = model.metrics();
    const DockBarGeometry::BarSize bar = DockBarGeometry::barSize(
        model.tileKinds(), metrics.magnification, metrics.orientation, metrics.tileSize, metrics.largeSize);
    if (DockBarGeometry::isSideOrientation(metrics.orientation)) {
        return {bar.width + kLabelColumnWidth, bar.height};
    }
    return {bar.width, bar.height + kLabelStripHeight};
}

Point shownOrigin(const Rect& screen, DockBarGeometry::BarSize size, std::string_view orientation, double edgeMargin) {
    if (orientation == "left") {
        return {screen.x + edgeMargin, screen.midY() - size.height / 2};
    }
    if (orientation == "right") {
        return {screen.maxX() - size.width - edgeMargin, screen.midY() - size.height / 2};
    }
    return {screen.midX() - size.width / 2, screen.y + edgeMargin};
}

Point hiddenOrigin(const Rect& screen, DockBarGeometry::BarSize size, std::string_view orientation) {
    if (orientation == "left") {
        return {screen.x - size.width - kHiddenGap, screen.midY() - size.height / 2};
    }
    if (orientation == "right") {
        return {screen.maxX() + kHiddenGap, screen.midY() - size.height / 2};
    }
    return {screen.midX() - size.width / 2, screen.y - size.height - kHiddenGap};
}

Rect inputFrame(const Rect& visual, const DockBarModel& model) {
    const DockMetrics& metrics = model.metrics();
    const double length = DockBarGeometry::barLength(model.tileKinds(), metrics.tileSize);
    const double thickness = DockBarGeometry::hitThickness(metrics.tileSize);
    const double width = std::max(visual.width, 0.0);
    const double height = std::max(visual.height, 0.0);
    if (!DockBarGeometry::isSideOrientation(metrics.orientation)) {
        return {visual.x, visual.y, std::min(length, width), std::min(thickness, height)};
    }
    const double inputWidth = std::min(thickness, width);
    const double x = metrics.orientation == "right" ? std::max(width - inputWidth, 0.0) : 0.0;
    return {visual.x + x, visual.y, inputWidth, std::min(length, height)};
}

RevealZone revealZone(const Rect& screen, const Rect& input, std::string_view orientation) {
    if (orientation == "left") {
        return {screen.x, input.maxX() + kRevealThreshold, input.y, input.maxY()};
    }
    if (orientation == "right") {
        return {input.x - kRevealThreshold, screen.maxX(), input.y, input.maxY()};
    }
    return {input.x, input.maxX(), screen.y, input.maxY() + kRevealThreshold};
}

}  // namespace orv::DockCopyGeometry

namespace orv {

DockPanelLevel dockPanelLevel(DockMirrorBehavior behavior) {
    switch (behavior) {
        case DockMirrorBehavior::behindWindows: return {.floating = false, .level = kBelowNormalWindowLevel};
        case DockMirrorBehavior::reserveSpace: return {.floating = true, .level = kDockWindowLevel};
        case DockMirrorBehavior::autoHide:
        case DockMirrorBehavior::onTop: break;
    }
    return {.floating = true, .level = kFloatingWindowLevel};
}

}  // namespace orv
