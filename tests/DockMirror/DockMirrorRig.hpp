#pragma once

#include "DockDesk.hpp"
#include "DockScreenDesk.hpp"
#include "DockMirror/DockMirrorController.hpp"
#include "Platform/Sim/SimDesktopFiles.hpp"
#include "Platform/Sim/SimDockDomain.hpp"
#include "Platform/Sim/SimRunningApplications.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <map>
#include <vector>

namespace orv {

// Stands in for the copies' panels and keeps what the controller asked of them.
class RecordingDockViews final : public DockMirrorViews {
public:
    void makeCopies(const std::vector<DisplayScreen>& made, DockMirrorBehavior behavior, DockBarModel&,
                    const DockCopyHandlers& given) override {
        ++builds;
        screens = made;
        copies.assign(made.size(), DockCopyPlacement{});
        levels = behavior;
        handlers = given;
    }
    void removeCopies() override {
        ++removals;
        screens.clear();
        copies.clear();
    }
    void applyBehavior(DockMirrorBehavior behavior) override { levels = behavior; }
    void layOut(std::size_t copy, const DockCopyPlacement& placement) override {
        ++layouts;
        copies.at(copy) = placement;
    }
    void setVisualPanelLevel(std::size_t copy, int level) override {
        ++levelChanges;
        visualLevels[copy] = level;
    }

    // The copies that show, by display.
    std::vector<DisplayId> shown() const {
        std::vector<DisplayId> displays;
        for (std::size_t copy = 0; copy < copies.size(); ++copy) {
            if (!copies[copy].orderedOut) {
                displays.push_back(screens[copy].id);
            }
        }
        return displays;
    }

    std::vector<DisplayScreen> screens;
    std::vector<DockCopyPlacement> copies;
    DockCopyHandlers handlers;
    std::map<std::size_t, int> visualLevels;
    DockMirrorBehavior levels = DockMirrorBehavior::autoHide;
    int builds = 0;
    int removals = 0;
    int layouts = 0;
    int levelChanges = 0;
};

// The controller over the simulated desktop with its usual Dock, its copies recorded.
struct DockMirrorRig : DockScreenDesk {
    static constexpr std::int32_t kOwnPID = 4242;

    DockMirrorRig() {
        desktop.dock.setUpUsualDock(desktop.files);
        desktop.dock.launch(desktop.applications);
    }

    SimTime time;
    MachineModel machine{"MacBook Pro", "Mac15,3"};
    NotificationCenter notifications;
    NotificationCenter workspaceNotifications;
    NotificationCenter distributedNotifications;
    SimDockDomain dockDomain{desktop.dock};
    SimRunningApplications applications{desktop};
    SimDesktopFiles files{desktop, time.mainQueue()};
    RecordingDockViews views;
    InMemoryUserDefaults ownDefaults;
    SimWorkspace workspace;
    ScriptedDockAlerts alerts;
    DockTileActions tileActions{{dockDomain, applications, files, files, workspace, alerts, texts}};
    DockMirrorController controller{collaborators()};

    // What the controller is made with; a test makes a second one that it can let go, or that draws its copies
    // in views of its own.
    DockMirrorController::Collaborators collaborators() { return collaborators(views); }
    DockMirrorController::Collaborators collaborators(DockMirrorViews& copies) {
        return {
            .screens = screens,
            .pointer = pointerLocation,
            .pointerMovements = pointerMovements,
            .texts = texts,
            .machine = [this] { return machine; },
            .notifications = notifications,
            .workspaceNotifications = workspaceNotifications,
            .distributedNotifications = distributedNotifications,
            .mainQueue = time.mainQueue(),
            .dockDomain = dockDomain,
            .applications = applications,
            .applicationBundles = files,
            .files = files,
            .views = copies,
            .tileActions = tileActions,
            .reserver = {otherWindows, screens, ownDefaults, time.scheduler(), kOwnPID},
        };
    }
};

}  // namespace orv
