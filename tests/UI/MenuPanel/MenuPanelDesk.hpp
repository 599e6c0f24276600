#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/SystemLanguages.hpp"
#include "UI/MenuPanel/MenuPanelActions.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"

#include <string>
#include <vector>

namespace orv {

// Every request the panel makes of the controller, and of its host through the actions, in one order.
struct RecordingPanelControls final : MenuPanelControls {
    std::vector<std::string> calls;
    Observable<bool> needed{false};
    Observable<std::optional<CorrectionSnapshot>> reversible;

    Observable<bool>& permissionsNeeded() override { return needed; }
    Observable<std::optional<CorrectionSnapshot>>& lastReversibleCorrection() override { return reversible; }
    void setEnabled(bool enabled) override { calls.push_back(enabled ? "setEnabled(true)" : "setEnabled(false)"); }
    void toggleLanguageNow() override { calls.push_back("toggleLanguageNow"); }
    void fixLastWord() override { calls.push_back("fixLastWord"); }
    void fixSelection() override { calls.push_back("fixSelection"); }
    void undoLastCorrection() override { calls.push_back("undoLastCorrection"); }
    void toggleClipboardHistory() override { calls.push_back("toggleClipboardHistory"); }
    void showClipboardQuickMenu() override { calls.push_back("showClipboardQuickMenu"); }

    MenuPanelActions actions() {
        const auto record = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
        return {record("openSettings"), record("openPermissions"), record("openAbout"),
                record("openHotkeys"),  record("relaunch"),        record("quit"),
                record("dismiss")};
    }
};

// A first run's settings with the interface in English, named as on the simulated desktop.
struct MenuPanelDesk {
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    RecordingPanelControls controls;
};

}  // namespace orv
