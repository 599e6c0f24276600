#include "DockMirror/DockMirrorController.hpp"

#include "Platform/DisplayScreens.hpp"
#include "Platform/WorkspaceNotifications.hpp"

#include <string>
#include <utility>

namespace orv {
namespace {

std::string_view edgeName(const std::optional<DockAxis>& edge) {
    if (!edge) {
        return "auto";
    }
    switch (*edge) {
        case DockAxis::bottom: return "bottom";
        case DockAxis::left: return "left";
        case DockAxis::right: return "right";
    }
    return "auto";
}

}  // namespace

DockMirrorController::DockMirrorController(Collaborators collaborators)
    : collaborators_(std::move(collaborators)), reserver_(collaborators_.reserver) {}

void DockMirrorController::setPreferredDisplay(std::optional<std::uint32_t> display) {
    if (display == preferredDisplayID_) {
        return;
    }
    preferredDisplayID_ = display;
    log_.info("setPreferredDisplay {}", logPublic(display ? std::to_string(*display) : std::string("auto")));
    reload();
}

void DockMirrorController::setBehavior(DockMirrorBehavior behavior) {
    if (behavior == behavior_) {
        return;
    }
    behavior_ = behavior;
    log_.info("setBehavior {}", logPublic(toString(behavior)));
    if (!active_) {
        return;
    }
    applyBehaviorToCopies();
    for (std::size_t index = 0; index < mirrors_.size(); ++index) {
        mirrors_[index].revealed = false;
        layoutMirror(index);
    }
    installRevealMonitors();
    updateReservedStrips();
}

void DockMirrorController::setOptions(const DockMirrorOptions& options) {
    if (options == options_) {
        return;
    }
    options_ = options;
    log_.info("setOptions edge={} tile={}", logPublic(edgeName(options.edgeOverride)), logPublic(options.tileSize));
    if (active_) {
        refreshModel();
        relayoutLater();
    }
}

void DockMirrorController::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    log_.info("setActive {}", logPublic(active));
    if (active) {
        startObserving();
        reload();
        return;
    }
    stopObserving();
    teardownMirrors();
    iconCache_.clear();
}

DockMenuLifecycle& DockMirrorController::menuLifecycle() {
    if (!menuLifecycle_) {
        const std::weak_ptr<char> alive = liveness_;
        menuLifecycle_ = DockMenuLifecycle{
            .onOpen =
                [this, alive] {
                    if (alive.lock()) {
                        contextMenuOpen_ = true;
                    }
                },
            .onClose =
                [this, alive] {
                    if (alive.lock()) {
                        contextMenuOpen_ = false;
                        scheduleRefresh();
                    }
                },
        };
    }
    return *menuLifecycle_;
}

void DockMirrorController::reload() {
    if (!active_) {
        return;
    }
    refreshModel();
    rebuildPanels();
    relayoutLater();
}

void DockMirrorController::scheduleRefresh() {
    if (!active_ || refreshScheduled_) {
        return;
    }
    refreshScheduled_ = true;
    collaborators_.mainQueue.async([this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock()) {
            performScheduledRefresh();
        }
    });
}

void DockMirrorController::performScheduledRefresh() {
    refreshScheduled_ = false;
    if (!active_) {
        return;
    }
    refreshModel();
    relayoutLater();
}

void DockMirrorController::relayoutLater() {
    collaborators_.mainQueue.async([this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock() && active_) {
            relayoutMirrors();
        }
    });
}

void DockMirrorController::relayoutMirrors() {
    for (std::size_t index = 0; index < mirrors_.size(); ++index) {
        layoutMirror(index);
    }
    updateReservedStrips();
}

void DockMirrorController::startObserving() {
    // Notifications are posted inside other work; what they cause runs on a turn of its own.
    const auto later = [this](void (DockMirrorController::*action)()) {
        return [this, action, alive = std::weak_ptr(liveness_)](const Notification&) {
            collaborators_.mainQueue.async([this, action, alive] {
                if (alive.lock()) {
                    (this->*action)();
                }
            });
        };
    };
    for (const char* name : {kWorkspaceDidLaunchApplicationNotification, kWorkspaceDidTerminateApplicationNotification,
                             kWorkspaceDidActivateApplicationNotification, kWorkspaceDidHideApplicationNotification,
                             kWorkspaceDidUnhideApplicationNotification}) {
        observers_.push_back(collaborators_.workspaceNotifications.addObserver(
            name, nullptr, later(&DockMirrorController::scheduleRefresh)));
    }
    observers_.push_back(collaborators_.notifications.addObserver(kScreenParametersChangedNotification, nullptr,
                                                                  later(&DockMirrorController::reload)));
    observers_.push_back(collaborators_.distributedNotifications.addObserver(
        kDockPreferencesChangedNotification, nullptr, later(&DockMirrorController::scheduleRefresh)));
}

void DockMirrorController::stopObserving() { observers_.clear(); }

}  // namespace orv
