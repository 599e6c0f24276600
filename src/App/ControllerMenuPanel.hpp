#pragma once

#include "App/MenuBarController.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"

namespace orv {

// The menu-bar panel's view of the controller: its published state, typing on and off, the layout switch,
// the manual fixes (started as a hotkey press starts them) and the clipboard history. The controller must
// outlive this object.
class ControllerMenuPanelControls final : public MenuPanelControls {
public:
    explicit ControllerMenuPanelControls(MenuBarController& controller) : controller_(controller) {}

    Observable<bool>& permissionsNeeded() override { return controller_.permissionsNeeded; }
    Observable<std::optional<CorrectionSnapshot>>& lastReversibleCorrection() override {
        return controller_.lastReversibleCorrection;
    }
    void setEnabled(bool enabled) override { controller_.setEnabled(enabled, true); }
    void toggleLanguageNow() override { controller_.layoutSwitchHandler().toggleLanguageNow(); }
    void fixLastWord() override { controller_.fixLastWordFromHotkey(); }
    void fixSelection() override { controller_.fixSelectionFromHotkey(); }
    void undoLastCorrection() override { controller_.undoLastCorrectionFromHotkey(); }
    void toggleClipboardHistory() override { controller_.toggleClipboardHistoryFromHotkey(); }
    void showClipboardQuickMenu() override { controller_.showClipboardQuickMenu(); }

private:
    MenuBarController& controller_;
};

}  // namespace orv
