#pragma once

#include "DockMirror/DockEntries.hpp"
#include "DockMirror/DockTileActions.hpp"
#include "DockMirror/DockTileList.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimDesktopFiles.hpp"
#include "Platform/Sim/SimDockDomain.hpp"
#include "Platform/Sim/SimRunningApplications.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Support/ManualMainQueue.hpp"

#include <algorithm>
#include <deque>

namespace orv {

// Answers each alert with the next scripted answer (Cancel once they run out) and keeps every alert shown.
class ScriptedDockAlerts final : public DockAlerts {
public:
    bool confirm(const DockAlert& alert) override {
        shown.push_back(alert);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::vector<DockAlert> shown;
};

// The simulated desktop with the usual Dock running, and the tile actions over it.
struct DockDesk {
    DockDesk() {
        desktop.dock.setUpUsualDock(desktop.files);
        desktop.dock.launch(desktop.applications);
    }

    // A regular application started from its file, as a user opens it.
    SimApplication& start(const std::string& bundleIdentifier, const std::string& name) {
        SimApplication& application = desktop.applications.activate(bundleIdentifier);
        application.localizedName = name;
        application.bundlePath = desktop.files.applicationPath(bundleIdentifier);
        return application;
    }

    // The tile list a copy would show now.
    std::vector<DockTileSpec> tiles() {
        const RawDock raw = readDockPreferences(dockDomain.defaults());
        return buildDockTiles(raw.persistentApps, raw.persistentOthers, regularRunningApps(applications), true);
    }

    std::optional<DockTileSpec> tile(const std::string& label) {
        const std::vector<DockTileSpec> all = tiles();
        const auto found = std::ranges::find(all, label, &DockTileSpec::label);
        return found == all.end() ? std::nullopt : std::optional(*found);
    }

    // Runs the menu item of that entry (the first one, not an alternate); false when the menu has none.
    bool choose(const DockTileSpec& shown, DockContextMenuEntry entry) {
        for (const DockMenuItem& item : actions.buildContextMenu(shown)) {
            if (item.entry == entry && !item.isOptionAlternate && item.target) {
                item.target->run();
                return true;
            }
        }
        return false;
    }

    PropertyListValue::Array stored(std::string_view key) const {
        return desktop.dock.preferences.array(key).value_or(PropertyListValue::Array{});
    }

    // Whether the item array holds an entry of that application.
    static bool holds(const PropertyListValue::Array& items, const std::string& bundleID) {
        return std::ranges::any_of(items, [&](const PropertyListValue& item) {
            const DockEntry* entry = item.getIf<DockEntry>();
            return entry != nullptr && dockEntryMatches(*entry, std::nullopt, bundleID);
        });
    }
    bool pins(const std::string& bundleID) const { return holds(stored(kPersistentAppsKey), bundleID); }

    SimDesktop desktop;
    ManualMainQueue mainQueue;
    SimDockDomain dockDomain{desktop.dock};
    SimRunningApplications applications{desktop};
    SimDesktopFiles files{desktop, mainQueue};
    SimWorkspace workspace;
    ScriptedDockAlerts alerts;
    InMemoryUserDefaults settings;
    LocalizedBundle texts{Bundle::main(), settings, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    DockTileActions actions{{dockDomain, applications, files, files, workspace, alerts, texts}};
};

}  // namespace orv
