#include "App/Simulated/SimulatedDockMirror.hpp"
#include "App/Simulated/UndrawnDockCopies.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Platform/WorkspaceNotifications.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orv;

// Nothing the benchmark does asks.
struct UnansweredAlerts final : DockAlerts {
    bool confirm(const DockAlert&) override { return false; }
};

// The controller over a simulated desktop whose Dock makes 40 tiles: the Finder, 25 pinned applications (8 of them
// running), 4 running applications no pin claims, the separator, 8 folders and the Trash. Two screens, the mirror
// on, so a refresh also lays the copy out.
struct FullDockDesk {
    FullDockDesk() {
        PropertyListValue::Array apps;
        for (int index = 0; index < 25; ++index) {
            const std::string name = "Application " + std::to_string(index);
            const std::string bundleID = "com.example.application" + std::to_string(index);
            desktop.files.addApplication("/Applications/" + name + ".app", bundleID);
            apps.emplace_back(SimDock::fileTile("file:///Applications/Application%20" + std::to_string(index) + ".app/",
                                                name, bundleID));
            if (index % 3 == 0) {
                desktop.applications.activate(bundleID);
            }
        }
        for (int index = 0; index < 4; ++index) {
            desktop.applications.activate("com.example.unpinned" + std::to_string(index));
        }
        PropertyListValue::Array others;
        for (int index = 0; index < 8; ++index) {
            const std::filesystem::path folder = desktop.files.home / ("Folder " + std::to_string(index));
            desktop.files.addFolder(folder);
            others.emplace_back(SimDock::fileTile("file://" + folder.string() + "/", "Folder " + std::to_string(index)));
        }
        desktop.dock.preferences.set("persistent-apps", std::move(apps));
        desktop.dock.preferences.set("persistent-others", std::move(others));
        desktop.dock.preferences.set("tilesize", 52);
        desktop.dock.launch(desktop.applications);
        desktop.displays.addUsualDesk();
        mirror.controller().setActive(true);
        time.settle();
    }

    SimTime time;
    SimDesktop desktop;
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    NotificationCenter notifications;
    NotificationCenter workspace;
    NotificationCenter distributed;
    UndrawnDockCopies copies;
    SimWorkspace shell;
    UnansweredAlerts alerts;
    SimulatedDockMirror mirror{desktop,
                               {.mainQueue = time.mainQueue(),
                                .scheduler = time.scheduler(),
                                .notifications = notifications,
                                .workspaceNotifications = workspace,
                                .distributedNotifications = distributed,
                                .defaults = defaults,
                                .texts = texts,
                                .machine = [] { return MachineModel{"MacBook Pro", "Mac15,3"}; },
                                .views = copies,
                                .workspace = shell,
                                .alerts = alerts,
                                .ownPID = 4242}};
};

// One refresh as a change of the Dock's preferences causes it: the preferences and the running applications read,
// the tiles built, filtered and given their icons, the model updated, and the copies laid out again.
void BM_DockMirrorControllerRefresh(benchmark::State& state) {
    FullDockDesk desk;
    for (auto _ : state) {
        desk.distributed.post(kDockPreferencesChangedNotification);
        desk.time.settle();
    }
    state.counters["tiles"] = static_cast<double>(desk.mirror.controller().model().tiles().size());
}
BENCHMARK(BM_DockMirrorControllerRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
