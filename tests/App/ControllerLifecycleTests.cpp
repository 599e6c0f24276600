#include "App/ControllerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

int countPosts(NotificationCenter& center, std::string_view name, const std::function<void()>& action) {
    int posts = 0;
    const Subscription observer =
        center.addObserver(std::string(name), nullptr, [&posts](const Notification&) { ++posts; });
    action();
    return posts;
}

// Without both permissions there is no tap and a launch asks for nothing; once the user grants them, the
// watcher installs the tap on its next look.
TEST(ControllerLifecycle, TheTapWaitsForBothPermissions) {
    ControllerDesk desk;
    desk.simulated.permissions.setAccessibility(PrivacyAccess::granted);
    MenuBarController& controller = desk.build();

    EXPECT_EQ(countPosts(desk.notifications, MenuBarController::kTypingPermissionsRequiredNotification,
                         [&] { controller.start(); }),
              0);
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_FALSE(controller.isMonitorRunning.get());
    EXPECT_TRUE(controller.permissionsNeeded.get());

    desk.simulated.permissions.setInputMonitoring(PrivacyAccess::granted);
    desk.time.advance(PermissionsWatcher::kPollingInterval);
    EXPECT_TRUE(desk.tapInstalled());
    EXPECT_TRUE(controller.isMonitorRunning.get());
    EXPECT_FALSE(controller.permissionsNeeded.get());
    EXPECT_EQ(controller.inputMonitoringStatus.get(), PermissionStatus::granted);
}

// Turning correction off and on again from a menu announces the missing permission once; turning it off never
// does.
TEST(ControllerLifecycle, OnlyEnablingAnnouncesMissingPermissions) {
    ControllerDesk desk;
    desk.simulated.permissions.setAccessibility(PrivacyAccess::granted);
    desk.settings.setClipboardHistoryEnabled(true);
    desk.settings.setHotkey(HotkeyAction::clipboardHistory, Hotkey{Hotkey::kVKey, Hotkey::kCommand});
    MenuBarController& controller = desk.launch();
    const auto name = MenuBarController::kTypingPermissionsRequiredNotification;

    EXPECT_EQ(countPosts(desk.notifications, name, [&] { controller.setEnabled(false, true); }), 0);
    EXPECT_EQ(countPosts(desk.notifications, name, [&] { controller.setEnabled(true, true); }), 1);
}

// The tap exists exactly while something needs it: correction, or a clipboard history opened by Command-V.
TEST(ControllerLifecycle, TheTapFollowsWhatNeedsIt) {
    ControllerDesk desk;
    desk.grantPermissions();
    desk.settings.setIsEnabled(false);
    desk.settings.setClipboardHistoryEnabled(true);
    desk.settings.setHotkey(HotkeyAction::clipboardHistory, Hotkey{Hotkey::kVKey, Hotkey::kCommand});
    MenuBarController& controller = desk.launch();
    EXPECT_TRUE(desk.tapInstalled());

    desk.settings.setHotkey(HotkeyAction::clipboardHistory, Hotkey{Hotkey::kVKey, Hotkey::kControl | Hotkey::kOption});
    desk.time.settle();
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_FALSE(controller.isMonitorRunning.get());

    controller.setEnabled(true, true);
    EXPECT_TRUE(desk.tapInstalled());
    controller.setEnabled(false, true);
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_FALSE(desk.settings.isEnabled());
}

// Before start nothing is installed; stop takes everything down, and a second start brings back what the
// settings ask for.
TEST(ControllerLifecycle, StopAndStartAgain) {
    ControllerDesk desk;
    desk.grantPermissions();
    desk.settings.setClipboardHistoryEnabled(true);
    MenuBarController& controller = desk.build();
    EXPECT_FALSE(controller.applyMonitorState(true, true));
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_FALSE(desk.clipboardHistoryWatching());

    controller.start();
    EXPECT_TRUE(desk.tapInstalled());
    EXPECT_TRUE(desk.clipboardHistoryWatching());
    EXPECT_FALSE(desk.desktop.hotkeys.registrations.empty());

    controller.stop();
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_FALSE(controller.isMonitorRunning.get());
    EXPECT_FALSE(desk.clipboardHistoryWatching());
    EXPECT_TRUE(desk.desktop.hotkeys.registrations.empty());

    controller.start();
    EXPECT_TRUE(desk.tapInstalled());
    EXPECT_TRUE(desk.clipboardHistoryWatching());

    desk.settings.setClipboardHistoryEnabled(false);
    desk.time.settle();
    EXPECT_FALSE(desk.clipboardHistoryWatching());
}

// The onboarding's attempt: a refusal recorded as denied is still worth a try, and a tap that comes up proves
// both permissions.
TEST(ControllerLifecycle, EnsureMonitorRunningTriesDespiteADeniedStatus) {
    ControllerDesk desk;
    desk.simulated.permissions.setAccessibility(PrivacyAccess::denied);
    desk.simulated.permissions.setInputMonitoring(PrivacyAccess::granted);
    MenuBarController& controller = desk.launch();
    ASSERT_EQ(controller.accessibilityStatus.get(), PermissionStatus::denied);
    ASSERT_FALSE(controller.isMonitorRunning.get());

    EXPECT_TRUE(controller.ensureMonitorRunning());
    EXPECT_EQ(controller.accessibilityStatus.get(), PermissionStatus::granted);
    EXPECT_FALSE(controller.permissionsNeeded.get());
}

// Reset brings every setting and the user's words back to a first run's, and correction back on.
TEST(ControllerLifecycle, ResetRestoresEveryDefault) {
    ControllerDesk desk;
    desk.grantPermissions();
    MenuBarController& controller = desk.launch();
    controller.setEnabled(false, true);
    desk.settings.setClipboardHistoryEnabled(true);
    desk.settings.setAutoMode(AutoMode::aggressive);
    desk.settings.addToBlacklist(ControllerDesk::kNotes);
    desk.learned.record("ghbdtn", "привет", desk.time.clock().now(), true);
    desk.time.settle();
    ASSERT_TRUE(desk.clipboardHistoryWatching());

    controller.resetSettingsToDefaults();
    desk.time.settle();

    InMemoryUserDefaults freshDefaults;
    const SettingsStore fresh(freshDefaults);
    EXPECT_EQ(desk.settings.isEnabled(), fresh.isEnabled());
    EXPECT_EQ(desk.settings.autoMode(), fresh.autoMode());
    EXPECT_EQ(desk.settings.clipboardHistoryEnabled(), fresh.clipboardHistoryEnabled());
    EXPECT_EQ(desk.settings.effectiveBlacklist(), fresh.effectiveBlacklist());
    EXPECT_FALSE(desk.learned.entry("ghbdtn"));
    EXPECT_FALSE(desk.clipboardHistoryWatching());
    EXPECT_TRUE(desk.tapInstalled());
}

}  // namespace
}  // namespace orv
