#pragma once

#include "App/MenuBarController.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"
#include "UI/StatusMenu/StatusMenuCommands.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace orv {

// What only the application does for the status menu: its windows, the update check, relaunch and quit.
struct ApplicationMenuCommands {
    std::function<void()> openSettings;
    std::function<void()> openPermissions;
    std::function<void()> openHotkeys;
    std::function<void()> openOnboarding;
    std::function<void()> checkForUpdates;
    std::function<void()> relaunch;
    std::function<void()> quit;
};

// The status menu's commands over the controller: typing, the layout switch, the manual fixes (started
// as a hotkey press starts them), the clipboard history and the copy and paste shortcuts; the rest goes to
// the application. The menu-bar panel asks the same of the controller and reads its state through it. The
// controller must outlive this object.
class ControllerStatusMenuCommands final : public StatusMenuCommands, public MenuPanelControls {
public:
    ControllerStatusMenuCommands(MenuBarController& controller, ApplicationMenuCommands application);

    void setEnabled(bool enabled) override { controller_.setEnabled(enabled, true); }
    void toggleLanguageNow() override { controller_.layoutSwitchHandler().toggleLanguageNow(); }
    void fixLastWord() override { controller_.fixLastWordFromHotkey(); }
    void fixSelection() override { controller_.fixSelectionFromHotkey(); }
    void undoLastCorrection() override { controller_.undoLastCorrectionFromHotkey(); }
    void toggleClipboardHistory() override { controller_.toggleClipboardHistoryFromHotkey(); }
    void showClipboardQuickMenu() override { controller_.showClipboardQuickMenu(); }
    Observable<bool>& permissionsNeeded() override { return controller_.permissionsNeeded; }
    Observable<std::optional<CorrectionSnapshot>>& lastReversibleCorrection() override {
        return controller_.lastReversibleCorrection;
    }
    void systemCopy() override { controller_.systemCopyFromHotkey(); }
    void systemPaste() override { controller_.systemPasteFromHotkey(); }
    void openSettings() override { application_.openSettings(); }
    void openPermissions() override { application_.openPermissions(); }
    void openHotkeys() override { application_.openHotkeys(); }
    void openOnboarding() override { application_.openOnboarding(); }
    void checkForUpdates() override { application_.checkForUpdates(); }
    void relaunch() override { application_.relaunch(); }
    void quit() override { application_.quit(); }

private:
    MenuBarController& controller_;
    ApplicationMenuCommands application_;
};

// What the controller publishes, as the menu reads it when it opens.
StatusMenuState controllerStatusMenuState(const MenuBarController& controller, const LocalizedBundle& texts,
                                          std::optional<std::string> frontmostBundleID, bool canCheckForUpdates);

}  // namespace orv
