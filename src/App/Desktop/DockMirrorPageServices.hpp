#pragma once

#include "App/Simulated/SimulatedDockMirror.hpp"
#include "UI/DockMirror/DockMirrorPageRules.hpp"

namespace orv {

// What the Dock page reads of the simulated desktop's Dock mirror: its status and display functions and the
// real Dock's tile size, never the controller itself. `notifications` is where the mirror tells of screen
// changes. The mirror, the settings and the centre outlive the page.
DockMirrorPageServices simulatedDockMirrorPageServices(SimulatedDockMirror& mirror, SettingsStore& settings,
                                                       NotificationCenter& notifications);

}  // namespace orv
