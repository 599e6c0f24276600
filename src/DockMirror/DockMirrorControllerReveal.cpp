#include "DockMirror/DockCopyGeometry.hpp"
#include "DockMirror/DockMirrorController.hpp"

namespace orv {

void DockMirrorController::installRevealMonitors() {
    if (!active_ || mirrors_.empty()) {
        revealMonitor_.reset();
        return;
    }
    if (revealMonitor_.isActive()) {
        return;
    }
    // A movement is told while the system still handles it; the copies follow on a turn of their own.
    revealMonitor_ = collaborators_.pointerMovements.watch([this, alive = std::weak_ptr(liveness_)] {
        collaborators_.mainQueue.async([this, alive] {
            if (alive.lock()) {
                updateReveal();
            }
        });
    });
}

void DockMirrorController::updateReveal() {
    // Under an open menu its copy stays as it is, out and on its screen.
    if (!active_ || contextMenuOpen_) {
        return;
    }
    // A real Dock that hides itself counts as on the screen under the pointer, so the copy there makes way.
    const std::optional<DisplayId> dockDisplay = currentDockDisplayID();
    if (dockDisplay != lastDockScreenID_) {
        lastDockScreenID_ = dockDisplay;
        relayoutMirrors();
    }
    if (behavior_ != DockMirrorBehavior::autoHide) {
        return;
    }
    const std::optional<Point> pointer = collaborators_.pointer.location();
    if (!pointer) {
        return;
    }
    for (std::size_t index = 0; index < mirrors_.size(); ++index) {
        Mirror& mirror = mirrors_[index];
        const Rect shownInput = DockCopyGeometry::inputFrame(visualFrame(mirror.screen, true), model_);
        const bool inside =
            DockCopyGeometry::revealZone(mirror.screen.frame, shownInput, model_.metrics().orientation).contains(*pointer);
        if (inside != mirror.revealed) {
            mirror.revealed = inside;
            layoutMirror(index, true);
        }
    }
}

}  // namespace orv
