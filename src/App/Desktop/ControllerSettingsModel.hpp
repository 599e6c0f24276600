#pragma once

#include "App/MenuBarController.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

namespace orv {

// The settings window's view of the program: the controller's published state and the settings store.
class ControllerSettingsModel final : public SettingsWindowModel {
public:
    // Both outlive the model.
    ControllerSettingsModel(MenuBarController& controller, SettingsStore& settings)
        : controller_(controller), settings_(settings) {}

    bool keyboardEventTapRequired() const override { return settings_.keyboardEventTapRequired(); }
    std::string uiLanguageRaw() const override { return settings_.uiLanguageRaw(); }
    Subscription observeUiLanguage(std::function<void()> observer) override {
        return settings_.subscribe(std::move(observer));
    }
    Observable<PermissionStatus>& accessibilityStatus() override { return controller_.accessibilityStatus; }
    Observable<PermissionStatus>& inputMonitoringStatus() override { return controller_.inputMonitoringStatus; }
    Observable<bool>& permissionsNeeded() override { return controller_.permissionsNeeded; }
    Observable<bool>& isMonitorRunning() override { return controller_.isMonitorRunning; }
    Observable<PasswordFieldRecognition>& passwordFieldRecognition() override {
        return controller_.passwordFieldRecognition;
    }
    void setEnabled(bool enabled, bool announce) override { controller_.setEnabled(enabled, announce); }

private:
    MenuBarController& controller_;
    SettingsStore& settings_;
};

}  // namespace orv
