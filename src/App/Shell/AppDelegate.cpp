#include "App/Shell/AppDelegate.hpp"

#include "Settings/NotificationNames.hpp"

#include <chrono>
#include <utility>

namespace orv {

AppDelegate::AppDelegate(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

void AppDelegate::applicationDidFinishLaunching() {
    ShellSurfaces& surfaces = collaborators_.surfaces;
    if (surfaces.hasStatusItem()) {
        surfaces.scheduleStatusItemCheck();
    } else {
        installStatusItem();
    }
    if (collaborators_.installLaunchAgent) {
        collaborators_.installLaunchAgent();
    }
    if (collaborators_.warmUpMachineInfo) {
        collaborators_.warmUpMachineInfo();
    }
    collaborators_.controller.start();
    if (collaborators_.displays) {
        collaborators_.displays->startVisualModes();
    }
    if (!collaborators_.settings.hasOnboarded()) {
        surfaces.showOnboardingWindow();
    }
    permissionsRequired_ = collaborators_.notifications.addObserver(
        std::string(MenuBarController::kTypingPermissionsRequiredNotification), nullptr,
        [this, alive = std::weak_ptr(liveness_)](const Notification&) {
            if (alive.lock()) {
                collaborators_.surfaces.showSettingsWindow(std::string(kPermissionsPage));
            }
        });
    lastUILanguage_ = collaborators_.settings.uiLanguageRaw();
    if (collaborators_.dockMirror) {
        collaborators_.dockMirror->restoreStrandedWindows();
    }
    applyDockMirrorSettingsOnce();
    observeSettings();
}

void AppDelegate::applicationWillTerminate() {
    collaborators_.controller.stop();
    if (collaborators_.dockMirror) {
        collaborators_.dockMirror->setActive(false);
    }
    if (DisplayRestoring* displays = collaborators_.displays) {
        displays->restoreGammaTables();
        displays->restoreGrayscaleIfSetByApp();
        displays->removeBoostOverlays();
    }
    if (collaborators_.surfaces.hasStatusItem()) {
        collaborators_.surfaces.removeStatusItem();
    }
    collaborators_.surfaces.tearDownFallbackPanels();
}

void AppDelegate::applicationDidBecomeActive() {
    collaborators_.controller.refreshPermissions();
    if (collaborators_.surfaces.hasStatusItem()) {
        collaborators_.surfaces.scheduleStatusItemCheck();
    } else {
        installStatusItem();
    }
}

void AppDelegate::applicationShouldHandleReopen() {
    if (collaborators_.settings.hasOnboarded()) {
        collaborators_.surfaces.showSettingsWindow(std::nullopt);
    } else {
        collaborators_.surfaces.showOnboardingWindow();
    }
}

void AppDelegate::installStatusItem() {
    if (collaborators_.surfaces.hasStatusItem() || !collaborators_.surfaces.createStatusItem()) {
        return;
    }
    collaborators_.surfaces.scheduleStatusItemCheck();
}

void AppDelegate::handleStatusButtonClick(StatusClick click) {
    ShellSurfaces& surfaces = collaborators_.surfaces;
    if (click == StatusClick::left) {
        toggleMenuPanelPopover();
        return;
    }
    if (surfaces.isPopoverShown()) {
        surfaces.closePopover();
    }
    surfaces.popUpStatusMenu();
}

void AppDelegate::toggleMenuPanelPopover() {
    ShellSurfaces& surfaces = collaborators_.surfaces;
    if (surfaces.isPopoverShown()) {
        surfaces.closePopover();
        return;
    }
    if (menuPanelLastCloseTime_) {
        const MonotonicDuration sinceClose = collaborators_.uptime.now() - *menuPanelLastCloseTime_;
        if (sinceClose <
            std::chrono::duration_cast<MonotonicDuration>(std::chrono::duration<double>(kPopoverReopenGuard))) {
            return;
        }
    }
    surfaces.showPopover();
    collaborators_.controller.menuPanelEscape.closeHandler = [this, alive = std::weak_ptr(liveness_)] {
        if (!alive.lock() || !collaborators_.surfaces.isPopoverShown()) {
            return false;
        }
        collaborators_.surfaces.closePopover();
        return true;
    };
}

void AppDelegate::popoverDidClose() {
    menuPanelLastCloseTime_ = collaborators_.uptime.now();
    collaborators_.controller.menuPanelEscape.closeHandler = nullptr;
}

MenuPanelActions AppDelegate::menuPanelActions() {
    // Each runs only while the delegate lives.
    const auto whileAlive = [alive = std::weak_ptr(liveness_)](std::function<void()> action) {
        return [alive, action = std::move(action)] {
            if (alive.lock() && action) {
                action();
            }
        };
    };
    return {
        .openSettings = whileAlive([this] { collaborators_.surfaces.showSettingsWindow(std::nullopt); }),
        .openPermissions =
            whileAlive([this] { collaborators_.surfaces.showSettingsWindow(std::string(kPermissionsPage)); }),
        .openAbout = whileAlive([this] { collaborators_.surfaces.showOnboardingWindow(); }),
        .openHotkeys = whileAlive([this] {
            collaborators_.surfaces.showSettingsWindow(std::nullopt);
            collaborators_.mainQueue.async([&notifications = collaborators_.notifications] {
                notifications.post(std::string(kOpenHotkeysScreenNotification));
            });
        }),
        .relaunch = whileAlive(collaborators_.relaunch),
        .quit = whileAlive(collaborators_.quit),
        .dismiss = whileAlive([this] { collaborators_.surfaces.closePopover(); }),
    };
}

void AppDelegate::completeOnboarding(const std::optional<std::string>& page) {
    collaborators_.surfaces.discardOnboardingWindow();
    collaborators_.surfaces.showSettingsWindow(page);
}

void AppDelegate::observeSettings() {
    // Told before the new value is stored, so both checks read it on a later turn; each costs a few
    // comparisons unless its value really changed.
    settingsObserver_ = collaborators_.settings.subscribe([this, alive = std::weak_ptr(liveness_)] {
        collaborators_.mainQueue.async([this, alive] {
            if (alive.lock()) {
                interfaceLanguageMayHaveChanged();
                applyDockMirrorSettings();
            }
        });
    });
}

void AppDelegate::interfaceLanguageMayHaveChanged() {
    std::string language = collaborators_.settings.uiLanguageRaw();
    if (language != lastUILanguage_) {
        lastUILanguage_ = std::move(language);
        collaborators_.surfaces.interfaceLanguageChanged();
    }
}

void AppDelegate::applyDockMirrorSettingsOnce() {
    const SettingsStore& settings = collaborators_.settings;
    lastDockMirrorEnabled_ = settings.dockMirrorEnabled();
    lastDockTargetRaw_ = settings.dockMirrorTargetDisplayRaw();
    lastDockBehaviorRaw_ = settings.dockMirrorBehaviorRaw();
    lastDockOptions_ = dockMirrorOptionsFromSettings(settings);
    if (DockMirrorControlling* dock = collaborators_.dockMirror) {
        dock->setPreferredDisplay(preferredDockDisplay(lastDockTargetRaw_));
        dock->setBehavior(dockMirrorBehaviorOrDefault(lastDockBehaviorRaw_));
        dock->setOptions(lastDockOptions_);
        dock->setActive(lastDockMirrorEnabled_);
    }
}

void AppDelegate::applyDockMirrorSettings() {
    DockMirrorControlling* dock = collaborators_.dockMirror;
    if (!dock) {
        return;
    }
    const SettingsStore& settings = collaborators_.settings;
    if (std::string target = settings.dockMirrorTargetDisplayRaw(); target != lastDockTargetRaw_) {
        lastDockTargetRaw_ = std::move(target);
        dock->setPreferredDisplay(preferredDockDisplay(lastDockTargetRaw_));
    }
    if (std::string behavior = settings.dockMirrorBehaviorRaw(); behavior != lastDockBehaviorRaw_) {
        lastDockBehaviorRaw_ = std::move(behavior);
        dock->setBehavior(dockMirrorBehaviorOrDefault(lastDockBehaviorRaw_));
    }
    if (DockMirrorOptions options = dockMirrorOptionsFromSettings(settings); options != lastDockOptions_) {
        lastDockOptions_ = options;
        dock->setOptions(options);
    }
    if (const bool enabled = settings.dockMirrorEnabled(); enabled != lastDockMirrorEnabled_) {
        lastDockMirrorEnabled_ = enabled;
        dock->setActive(enabled);
    }
}

}  // namespace orv
