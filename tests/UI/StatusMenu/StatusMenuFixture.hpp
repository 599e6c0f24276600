#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/SystemLanguages.hpp"
#include "UI/StatusMenu/StatusMenuCommands.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// Every command the menu sends, by name, in order.
struct RecordingStatusMenuCommands final : StatusMenuCommands {
    std::vector<std::string> calls;

    void setEnabled(bool enabled) override { calls.push_back(enabled ? "setEnabled(true)" : "setEnabled(false)"); }
    void toggleLanguageNow() override { calls.push_back("toggleLanguageNow"); }
    void fixLastWord() override { calls.push_back("fixLastWord"); }
    void fixSelection() override { calls.push_back("fixSelection"); }
    void undoLastCorrection() override { calls.push_back("undoLastCorrection"); }
    void toggleClipboardHistory() override { calls.push_back("toggleClipboardHistory"); }
    void systemCopy() override { calls.push_back("systemCopy"); }
    void systemPaste() override { calls.push_back("systemPaste"); }
    void openSettings() override { calls.push_back("openSettings"); }
    void openPermissions() override { calls.push_back("openPermissions"); }
    void openHotkeys() override { calls.push_back("openHotkeys"); }
    void openOnboarding() override { calls.push_back("openOnboarding"); }
    void checkForUpdates() override { calls.push_back("checkForUpdates"); }
    void relaunch() override { calls.push_back("relaunch"); }
    void quit() override { calls.push_back("quit"); }
};

struct FixedDockMirror final : StatusMenuDockMirror {
    std::vector<DockDisplayChoice> choices;
    std::vector<DockDisplayChoice> displayChoices() const override { return choices; }
};

// A first run's settings in English, with no application in front, named as on the simulated desktop unless
// asked otherwise.
struct StatusMenuDesk {
    explicit StatusMenuDesk(DesktopVocabulary vocabulary = DesktopVocabulary::mac) : vocabulary(vocabulary) {}

    DesktopVocabulary vocabulary;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    AppProfilesStore profiles{defaults};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }, vocabulary};
    FixedDockMirror dock;
    StatusMenuState state;

    std::vector<StatusMenuItem> items(bool withDock = false) const {
        return statusMenuItems({settings, profiles, texts, withDock ? &dock : nullptr}, state);
    }

    // The first item, submenus included, that runs the command; none when there is none.
    std::optional<StatusMenuItem> item(StatusMenuCommand command, bool withDock = false) const {
        return find(items(withDock), [&](const StatusMenuItem& each) { return each.command == command; });
    }

    std::optional<StatusMenuItem> titled(const std::string& title, bool withDock = false) const {
        return find(items(withDock), [&](const StatusMenuItem& each) { return each.title == title; });
    }

    template <class Predicate>
    static std::optional<StatusMenuItem> find(const std::vector<StatusMenuItem>& items, const Predicate& matches) {
        for (const StatusMenuItem& each : items) {
            if (matches(each)) {
                return each;
            }
            if (auto inside = find(each.submenu, matches)) {
                return inside;
            }
        }
        return std::nullopt;
    }
};

}  // namespace orv
