#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockCopyGeometry.hpp"
#include "DockMirror/DockMirrorController.hpp"

#include <algorithm>

namespace orv {

std::vector<DisplayScreen> DockMirrorController::targetScreens() const {
    const std::vector<DisplayScreen> screens = collaborators_.screens.screens();
    std::optional<std::size_t> preferred;
    if (preferredDisplayID_) {
        const auto found = std::ranges::find(screens, *preferredDisplayID_, &DisplayScreen::id);
        if (found != screens.end()) {
            preferred = static_cast<std::size_t>(found - screens.begin());
        }
    }
    std::vector<DisplayScreen> targets;
    for (const std::size_t index : targetScreenIndices(screenInfos(screens), preferred)) {
        targets.push_back(screens[index]);
    }
    return targets;
}

std::optional<DisplayId> DockMirrorController::currentDockDisplayID() const {
    const std::vector<DisplayScreen> screens = collaborators_.screens.screens();
    const std::optional<std::size_t> index = dockScreenOf(screens, behavior_);
    return index ? std::optional(screens[*index].id) : std::nullopt;
}

void DockMirrorController::rebuildPanels() {
    if (!active_) {
        teardownMirrors();
        return;
    }
    const std::vector<DisplayScreen> targets = targetScreens();
    const bool reusable = std::ranges::equal(targets, mirrors_, [](const DisplayScreen& target, const Mirror& mirror) {
        return target.id == mirror.screen.id && target.frame == mirror.screen.frame;
    });
    if (reusable) {
        applyBehaviorToCopies();
        for (std::size_t index = 0; index < mirrors_.size(); ++index) {
            mirrors_[index].screen = targets[index];
            layoutMirror(index);
        }
        installRevealMonitors();
        updateReservedStrips();
        return;
    }
    teardownMirrors();
    log_.info("rebuildPanels targets={} behavior={}", logPublic(targets.size()), logPublic(toString(behavior_)));
    copiesLiveness_ = std::make_shared<char>();
    collaborators_.views.makeCopies(targets, behavior_, model_, copyHandlers());
    for (const DisplayScreen& target : targets) {
        mirrors_.push_back({target, false, dockPanelLevel(behavior_).level});
    }
    for (std::size_t index = 0; index < mirrors_.size(); ++index) {
        layoutMirror(index);
    }
    installRevealMonitors();
    updateReservedStrips();
}

void DockMirrorController::teardownMirrors() {
    if (!mirrors_.empty()) {
        collaborators_.views.removeCopies();
        mirrors_.clear();
    }
    copiesLiveness_.reset();
    installRevealMonitors();
    updateReservedStrips();
}

void DockMirrorController::layoutMirror(std::size_t index, bool animated) {
    const Mirror& mirror = mirrors_[index];
    // With a chosen display its copy shows even where the real Dock stands.
    if (!preferredDisplayID_ && currentDockDisplayID() == mirror.screen.id) {
        collaborators_.views.layOut(index, {.orderedOut = true});
        return;
    }
    const bool hidden = behavior_ == DockMirrorBehavior::autoHide && !mirror.revealed;
    const Rect visual = visualFrame(mirror.screen, !hidden);
    collaborators_.views.layOut(index, {.visualFrame = visual,
                                        .inputFrame = DockCopyGeometry::inputFrame(visual, model_),
                                        .animated = animated,
                                        .parked = hidden,
                                        .frontRegardless = behavior_ != DockMirrorBehavior::behindWindows});
}

Rect DockMirrorController::visualFrame(const DisplayScreen& screen, bool shown) const {
    const DockBarGeometry::BarSize size = DockCopyGeometry::panelSize(model_);
    const std::string& orientation = model_.metrics().orientation;
    const Point origin = shown ? DockCopyGeometry::shownOrigin(screen.frame, size, orientation, options_.edgeMargin)
                               : DockCopyGeometry::hiddenOrigin(screen.frame, size, orientation);
    return {origin.x, origin.y, size.width, size.height};
}

DockCopyHandlers DockMirrorController::copyHandlers() {
    const std::weak_ptr<char> alive = liveness_;
    const std::weak_ptr<char> copiesAlive = copiesLiveness_;
    return {
        .tap =
            [this, alive](const DockTileSpec& tile) {
                if (alive.lock()) {
                    collaborators_.tileActions.openTile(tile);
                }
            },
        .menu =
            [this, alive](const DockTileSpec& tile) {
                return alive.lock() ? collaborators_.tileActions.buildContextMenu(tile) : std::vector<DockMenuItem>{};
            },
        .menuLifecycle = menuLifecycle(),
        .hoverChanged =
            [this, alive, copiesAlive](std::size_t copy, bool hovering) {
                if (alive.lock() && copiesAlive.lock()) {
                    handleHoverChanged(hovering, copy);
                }
            },
    };
}

void DockMirrorController::applyBehaviorToCopies() {
    collaborators_.views.applyBehavior(behavior_);
    for (Mirror& mirror : mirrors_) {
        mirror.visualLevel = dockPanelLevel(behavior_).level;
    }
}

void DockMirrorController::handleHoverChanged(bool hovering, std::size_t copy) {
    if (behavior_ != DockMirrorBehavior::behindWindows || copy >= mirrors_.size()) {
        return;
    }
    // Behind windows a copy is out of reach under them; while the pointer is on its tiles it comes above them.
    const int level = hovering ? kFloatingWindowLevel : kBelowNormalWindowLevel;
    if (mirrors_[copy].visualLevel != level) {
        mirrors_[copy].visualLevel = level;
        collaborators_.views.setVisualPanelLevel(copy, level);
    }
}

void DockMirrorController::updateReservedStrips() {
    if (!active_ || behavior_ != DockMirrorBehavior::reserveSpace || mirrors_.empty()) {
        reserver_.stop();
        return;
    }
    const DockMetrics& metrics = model_.metrics();
    const DockAxis axis = metrics.orientation == "left"    ? DockAxis::left
                          : metrics.orientation == "right" ? DockAxis::right
                                                           : DockAxis::bottom;
    const std::optional<DisplayId> dockDisplay =
        preferredDisplayID_ ? std::nullopt : currentDockDisplayID();
    const double depth =
        DockBarGeometry::barThickness(metrics.tileSize, metrics.magnification, metrics.largeSize) + options_.edgeMargin;
    std::vector<DockSpaceReserver::Strip> strips;
    for (const Mirror& mirror : mirrors_) {
        // The copy on the real Dock's screen is ordered out and needs no room.
        if (dockDisplay == mirror.screen.id) {
            continue;
        }
        const Rect& display = mirror.screen.bounds;
        Rect band{display.x, display.maxY() - depth, display.width, depth};
        if (axis == DockAxis::left) {
            band = {display.x, display.y, depth, display.height};
        } else if (axis == DockAxis::right) {
            band = {display.maxX() - depth, display.y, depth, display.height};
        }
        strips.push_back({.rect = band,
                          .axis = axis,
                          .displayBounds = display,
                          .usableBounds = DockSpaceReserver::usableBounds(display, mirror.screen.frame,
                                                                          mirror.screen.visibleFrame)});
    }
    reserver_.setStrips(std::move(strips));
}

}  // namespace orv
