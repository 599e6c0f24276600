#pragma once

#include "App/MenuBarController.hpp"
#include "DockMirror/DockMirrorSettings.hpp"
#include "App/Shell/ShellSurfaces.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/MainQueue.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Signal.hpp"
#include "UI/MenuPanel/MenuPanelActions.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv {

// The application's delegate: starts and stops the program's services in their order, routes clicks on the
// status item, opens the windows, and keeps the Dock copies and the window titles in step with the settings.
// What it shows is done by the shell surfaces. Main thread only.
class AppDelegate {
public:
    struct Collaborators {
        MenuBarController& controller;
        SettingsStore& settings;
        ShellSurfaces& surfaces;
        NotificationCenter& notifications;
        MainQueue& mainQueue;
        // The time since the system started, for telling a closing click from an opening one.
        const MonotonicClock& uptime;
        // Parts this build may lack: then nothing is asked of them.
        DockMirrorControlling* dockMirror = nullptr;
        DisplayRestoring* displays = nullptr;
        // Keeps the start-at-login entry as the settings want it.
        std::function<void()> installLaunchAgent = {};
        // Starts the one-time reading of the machine's model off the main thread.
        std::function<void()> warmUpMachineInfo = {};
        // What the menu-bar panel's footer asks for; nothing where they are not given.
        std::function<void()> relaunch = {};
        std::function<void()> quit = {};
    };

    enum class StatusClick { left, right, controlLeft };

    // A click that closed the menu-bar panel does not open it again within this time.
    static constexpr TimeInterval kPopoverReopenGuard = 0.3;
    static constexpr std::string_view kPermissionsPage = "permissions";

    explicit AppDelegate(Collaborators collaborators);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    void applicationDidBecomeActive();
    // The program was started again while running.
    void applicationShouldHandleReopen();

    void handleStatusButtonClick(StatusClick click);
    void popoverDidClose();
    // Onboarding finished; the settings window takes over on the given page.
    void completeOnboarding(const std::optional<std::string>& page);
    // What the menu-bar panel's rows ask of the application. They do nothing once the delegate is gone.
    MenuPanelActions menuPanelActions();

private:
    void installStatusItem();
    void toggleMenuPanelPopover();
    void observeSettings();
    void interfaceLanguageMayHaveChanged();
    void applyDockMirrorSettingsOnce();
    void applyDockMirrorSettings();

    Collaborators collaborators_;
    std::optional<MonotonicInstant> menuPanelLastCloseTime_;
    std::string lastUILanguage_;
    bool lastDockMirrorEnabled_ = false;
    std::string lastDockTargetRaw_;
    std::string lastDockBehaviorRaw_;
    DockMirrorOptions lastDockOptions_;
    Subscription permissionsRequired_;
    Subscription settingsObserver_;
    // Work queued for later finds this expired once the delegate is gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
