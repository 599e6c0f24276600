#include "App/Desktop/DockMirrorPageServices.hpp"

namespace orv {

DockMirrorPageServices simulatedDockMirrorPageServices(SimulatedDockMirror& mirror, SettingsStore& settings,
                                                       NotificationCenter& notifications) {
    const DockMirrorController& controller = mirror.controller();
    return {
        .settings = settings,
        .status =
            [&controller](std::optional<DisplayId> preferredDisplay, bool isEnabled, DockMirrorBehavior behavior) {
                return controller.computeStatus(preferredDisplay, isEnabled, behavior);
            },
        .displayChoices = [&controller] { return controller.displayChoices(); },
        .realDockTileSize = [&mirror] { return mirror.realDockTileSize(); },
        .notifications = notifications,
    };
}

}  // namespace orv
