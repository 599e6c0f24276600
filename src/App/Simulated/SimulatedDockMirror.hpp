#pragma once

#include "DockMirror/DockMirrorController.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimDesktopFiles.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimDockDomain.hpp"
#include "Platform/Sim/SimOtherWindows.hpp"
#include "Platform/Sim/SimPointerLocation.hpp"
#include "Platform/Sim/SimPointerMovements.hpp"
#include "Platform/Sim/SimRunningApplications.hpp"
#include "Platform/Workspace.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"
#include "UI/StatusMenu/StatusMenuDockMirror.hpp"

#include <functional>

namespace orv {

// The Dock mirror over the simulated desktop: its Dock, screens, pointer, running applications, files and other
// applications' windows, and the controller over them, which the application delegate keeps in step with the
// settings. A change of the simulated screens is told as the desktop tells its applications. Main thread only.
class SimulatedDockMirror final : public StatusMenuDockMirror {
public:
    struct Services {
        MainQueue& mainQueue;
        Scheduler& scheduler;
        // Screen changes are posted here, where the controller hears them.
        NotificationCenter& notifications;
        NotificationCenter& workspaceNotifications;
        NotificationCenter& distributedNotifications;
        // The program's own defaults, where the space reserver keeps the windows it moved.
        UserDefaults& defaults;
        const LocalizedBundle& texts;
        std::function<MachineModel()> machine;
        DockMirrorViews& views;
        // Opens what a tile's folder or the Trash stands for, and shows files.
        Workspace& workspace;
        // Asks before a tile's application or the Trash's items go for good.
        DockAlerts& alerts;
        std::int32_t ownPID = 0;
    };

    // The desktop and the services outlive the mirror.
    SimulatedDockMirror(SimDesktop& desktop, Services services);
    SimulatedDockMirror(const SimulatedDockMirror&) = delete;
    SimulatedDockMirror& operator=(const SimulatedDockMirror&) = delete;

    DockMirrorController& controller() { return controller_; }
    // The real Dock's tile size in points, as its preferences hold it now.
    double realDockTileSize();
    std::vector<DockDisplayChoice> displayChoices() const override { return controller_.displayChoices(); }

private:
    SimDisplayScreens screens_;
    SimPointerLocation pointer_;
    SimPointerMovements pointerMovements_;
    SimDockDomain dockDomain_;
    SimRunningApplications applications_;
    SimDesktopFiles files_;
    SimOtherWindows windows_;
    DockTileActions tileActions_;
    DockMirrorController controller_;
    Subscription screenChanges_;
};

}  // namespace orv
