#include "UI/DockMirror/DockBarInteraction.hpp"

#include "UI/DockMirror/DockBarHitTest.hpp"

namespace orv {
namespace {

std::optional<std::string> nonEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

DockBarInteraction::DockBarInteraction(DockBarModel& model, Scheduler& scheduler, Callbacks callbacks)
    : model_(model), scheduler_(scheduler), callbacks_(std::move(callbacks)) {}

DockBarInteraction::~DockBarInteraction() {
    cancelHold();
}

void DockBarInteraction::setBounds(double width, double height) {
    width_ = width;
    height_ = height;
}

std::optional<DockTileSpec> DockBarInteraction::tileAt(Point point) const {
    return dockTileAt(model_, width_, height_, point);
}

void DockBarInteraction::updateHover(Point point) {
    const std::optional<DockTileSpec> tile = tileAt(point);
    toolTip_ = tile ? nonEmpty(tile->label) : std::nullopt;
    model_.setHoveredTileID(tile ? std::optional(tile->id) : std::nullopt);
    model_.setHoveredTileLabel(tile ? nonEmpty(tile->label) : std::nullopt);
    setHoverActive(tile.has_value());
}

void DockBarInteraction::setHoverActive(bool active) {
    if (active == hoverActive_) {
        return;
    }
    hoverActive_ = active;
    if (callbacks_.hoverChanged) {
        callbacks_.hoverChanged(active);
    }
}

void DockBarInteraction::mouseMoved(Point point) {
    updateHover(point);
}

void DockBarInteraction::mouseDragged(Point point) {
    cancelHold();
    updateHover(point);
}

void DockBarInteraction::mouseDown(Point point, bool controlHeld) {
    if (controlHeld) {
        presentContextMenu(point);
        return;
    }
    const std::optional<DockTileSpec> tile = tileAt(point);
    model_.setPressedTileID(tile ? std::optional(tile->id) : std::nullopt);
    if (!tile) {
        return;
    }
    cancelHold();
    pressAndHold_ = scheduler_.schedule(kDockPressAndHoldDelay, [this, alive = std::weak_ptr(liveness_),
                                                                 pressed = tile->id, point] {
        // The view may have gone, or the press ended or moved to another tile, while the hold waited.
        if (alive.expired() || model_.pressedTileID() != pressed) {
            return;
        }
        presentContextMenu(point);
    });
}

void DockBarInteraction::mouseUp(Point point) {
    cancelHold();
    const std::optional<DockTileSpec> tile = tileAt(point);
    if (tile && model_.pressedTileID() == tile->id && callbacks_.tap) {
        callbacks_.tap(*tile);
    }
    resetInteraction(true);
}

void DockBarInteraction::rightMouseDown(Point point) {
    presentContextMenu(point);
}

void DockBarInteraction::mouseExited() {
    resetInteraction(false);
}

void DockBarInteraction::presentContextMenu(Point point) {
    cancelHold();
    const std::optional<DockTileSpec> tile = tileAt(point);
    if (!tile || !callbacks_.menu) {
        return;
    }
    std::vector<DockMenuItem> items = callbacks_.menu(*tile);
    if (items.empty()) {
        return;
    }
    // The floating label goes and the press ends, but the tile stays magnified while its menu is open.
    model_.setHoveredTileLabel(std::nullopt);
    model_.setPressedTileID(std::nullopt);
    model_.setHoveredTileID(tile->id);
    if (callbacks_.popUpMenu) {
        callbacks_.popUpMenu(std::move(items), point);
    }
}

void DockBarInteraction::resetInteraction(bool keepHover) {
    cancelHold();
    toolTip_.reset();
    if (!keepHover) {
        model_.setHoveredTileID(std::nullopt);
        model_.setHoveredTileLabel(std::nullopt);
        setHoverActive(false);
    }
    model_.setPressedTileID(std::nullopt);
}

void DockBarInteraction::cancelHold() {
    if (pressAndHold_) {
        pressAndHold_->cancel();
        pressAndHold_.reset();
    }
}

void clearDockInteractionState(DockBarModel& model) {
    model.setHoveredTileID(std::nullopt);
    model.setHoveredTileLabel(std::nullopt);
    model.setPressedTileID(std::nullopt);
}

}  // namespace orv
