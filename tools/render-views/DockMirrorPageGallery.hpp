#pragma once

#include "KitGallery.hpp"

#include "App/Simulated/SimulatedDockMirror.hpp"
#include "App/Simulated/UndrawnDockCopies.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/DockMirror/DockAlertDialog.hpp"
#include "UI/DockMirror/DockMirrorPageRules.hpp"

#include <cstddef>
#include <vector>

namespace orv {

class SettingsPageRegistry;

// The Dock mirror over a simulated desk of a MacBook with the real Dock on its built-in panel: with two monitors
// beside it the copies are on, sized and tinted by hand; with the panel alone everything is as after a fresh
// install. Displays are named in `texts`, which must outlive the samples.
class DockMirrorPageSamples {
public:
    DockMirrorPageSamples(std::size_t screens, const LocalizedBundle& texts);

    DockMirrorPageServices services();

private:
    SimTime time_;
    SimDesktop desktop_;
    NotificationCenter notifications_;
    NotificationCenter workspaceNotifications_;
    NotificationCenter distributedNotifications_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    UndrawnDockCopies copies_;
    SimWorkspace shell_;
    DockAlertDialog alerts_;
    SimulatedDockMirror mirror_;
};

// The Dock page over the desk with three displays, as the settings window shows it.
void registerDockMirrorSamplePage(SettingsPageRegistry& pages, DockMirrorPageSamples& samples);

// The Dock page over each desk. `texts` and both samples must outlive the entries.
std::vector<GalleryEntry> dockMirrorPageGallery(const LocalizedBundle& texts, DockMirrorPageSamples& oneScreen,
                                                DockMirrorPageSamples& threeScreens);

}  // namespace orv
