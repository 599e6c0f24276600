#pragma once

#include "DockScreenDesk.hpp"
#include "DockMirror/DockMirrorController.hpp"
#include "Platform/Sim/SimDesktopFiles.hpp"
#include "Platform/Sim/SimDockDomain.hpp"
#include "Platform/Sim/SimRunningApplications.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <vector>

namespace orv {

// Stands in for the copies' panels and keeps what the controller asked of them.
class RecordingDockViews final : public DockMirrorViews {
public:
    void makeCopies(const std::vector<DisplayScreen>& screens, DockMirrorBehavior behavior) override {
        ++builds;
        copies.assign(screens.size(), DockCopyLayout{});
        levels = behavior;
    }
    void removeCopies() override {
        ++removals;
        copies.clear();
    }
    void applyBehavior(DockMirrorBehavior behavior) override { levels = behavior; }
    void layOut(std::size_t copy, const DockCopyLayout& layout) override {
        ++layouts;
        copies.at(copy) = layout;
    }

    // The copies that show, by display.
    std::vector<DisplayId> shown() const {
        std::vector<DisplayId> displays;
        for (const DockCopyLayout& copy : copies) {
            if (!copy.onDockScreen) {
                displays.push_back(copy.screen.id);
            }
        }
        return displays;
    }

    std::vector<DockCopyLayout> copies;
    DockMirrorBehavior levels = DockMirrorBehavior::autoHide;
    int builds = 0;
    int removals = 0;
    int layouts = 0;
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
    DockMirrorController controller{{
        .screens = screens,
        .pointer = pointerLocation,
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
        .views = views,
        .reserver = {otherWindows, screens, ownDefaults, time.scheduler(), kOwnPID},
    }};
};

}  // namespace orv
