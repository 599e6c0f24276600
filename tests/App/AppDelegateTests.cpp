#include "App/ControllerDesk.hpp"
#include "App/Shell/AppDelegate.hpp"
#include "Settings/NotificationNames.hpp"
#include "App/Simulated/SimulatedDockMirror.hpp"
#include "DockMirror/DockMirrorRig.hpp"
#include "DockMirror/DockMovedWindowFrames.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Log = std::vector<std::string>;

struct RecordingSurfaces final : ShellSurfaces {
    explicit RecordingSurfaces(Log& log) : log(log) {}
    Log& log;
    bool statusItem = false;
    bool desktopGivesStatusItem = true;
    bool popover = false;

    bool hasStatusItem() const override { return statusItem; }
    bool createStatusItem() override {
        log.push_back("createStatusItem");
        statusItem = desktopGivesStatusItem;
        return statusItem;
    }
    void removeStatusItem() override {
        log.push_back("removeStatusItem");
        statusItem = false;
    }
    void scheduleStatusItemCheck() override { log.push_back("scheduleStatusItemCheck"); }
    void tearDownFallbackPanels() override { log.push_back("tearDownFallbackPanels"); }
    bool isPopoverShown() const override { return popover; }
    void showPopover() override {
        log.push_back("showPopover");
        popover = true;
    }
    void closePopover() override {
        log.push_back("closePopover");
        popover = false;
    }
    void popUpStatusMenu() override { log.push_back("popUpStatusMenu"); }
    void showSettingsWindow(const std::optional<std::string>& page) override {
        log.push_back("showSettingsWindow " + page.value_or("-"));
    }
    void showOnboardingWindow() override { log.push_back("showOnboardingWindow"); }
    void discardOnboardingWindow() override { log.push_back("discardOnboardingWindow"); }
    void interfaceLanguageChanged() override { log.push_back("interfaceLanguageChanged"); }
};

struct RecordingDock final : DockMirrorControlling {
    RecordingDock(Log& log, const MenuBarController* const& controller) : log(log), controller(controller) {}
    Log& log;
    const MenuBarController* const& controller;
    std::vector<std::optional<std::uint32_t>> displays;
    std::vector<DockMirrorBehavior> behaviors;
    std::vector<DockMirrorOptions> options;

    void setPreferredDisplay(std::optional<std::uint32_t> display) override {
        log.push_back("dock setPreferredDisplay");
        displays.push_back(display);
    }
    void setBehavior(DockMirrorBehavior behavior) override {
        log.push_back("dock setBehavior");
        behaviors.push_back(behavior);
    }
    void setOptions(const DockMirrorOptions& value) override {
        log.push_back("dock setOptions");
        options.push_back(value);
    }
    void setActive(bool active) override {
        log.push_back(std::string("dock setActive ") + (active ? "on" : "off") +
                      (controller && controller->hasStarted() ? " (controller running)" : ""));
    }
    void restoreStrandedWindows() override { log.push_back("dock restoreStrandedWindows"); }
};

struct RecordingDisplays final : DisplayRestoring {
    explicit RecordingDisplays(Log& log) : log(log) {}
    Log& log;
    void startVisualModes() override { log.push_back("startVisualModes"); }
    void restoreGammaTables() override { log.push_back("restoreGammaTables"); }
    void restoreGrayscaleIfSetByApp() override { log.push_back("restoreGrayscaleIfSetByApp"); }
    void removeBoostOverlays() override { log.push_back("removeBoostOverlays"); }
};

struct DelegateDesk : ControllerDesk {
    Log log;
    const MenuBarController* controllerSeen = nullptr;
    RecordingSurfaces surfaces{log};
    RecordingDock dock{log, controllerSeen};
    RecordingDisplays displays{log};
    DockMirrorControlling* dockMirror = &dock;
    std::unique_ptr<AppDelegate> delegate;

    AppDelegate& make() {
        controllerSeen = &build();
        delegate = std::make_unique<AppDelegate>(AppDelegate::Collaborators{
            .controller = *controller,
            .settings = settings,
            .surfaces = surfaces,
            .notifications = notifications,
            .mainQueue = time.mainQueue(),
            .uptime = time.monotonicClock(),
            .dockMirror = dockMirror,
            .displays = &displays,
            .installLaunchAgent = [this] { log.push_back("installLaunchAgent"); },
            .warmUpMachineInfo = [this] { log.push_back("warmUpMachineInfo"); },
        });
        return *delegate;
    }

    AppDelegate& launched() {
        make().applicationDidFinishLaunching();
        time.settle();
        log.clear();
        return *delegate;
    }
};

TEST(AppDelegate, StartsAndStopsInOrder) {
    DelegateDesk desk;
    desk.grantPermissions();
    AppDelegate& delegate = desk.make();

    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(desk.controller->isMonitorRunning.get());
    EXPECT_EQ(desk.log, (Log{"createStatusItem", "scheduleStatusItemCheck", "installLaunchAgent", "warmUpMachineInfo",
                             "startVisualModes", "showOnboardingWindow", "dock restoreStrandedWindows",
                             "dock setPreferredDisplay", "dock setBehavior", "dock setOptions",
                             "dock setActive off (controller running)"}));

    desk.log.clear();
    delegate.applicationWillTerminate();
    EXPECT_FALSE(desk.controller->hasStarted());
    EXPECT_FALSE(desk.tapInstalled());
    EXPECT_EQ(desk.log, (Log{"dock setActive off", "restoreGammaTables", "restoreGrayscaleIfSetByApp",
                             "removeBoostOverlays", "removeStatusItem", "tearDownFallbackPanels"}));
}

// After onboarding a launch opens no window; reopening shows the settings, before it the onboarding; a status
// item the desktop refused is asked for again when the program comes to the front.
TEST(AppDelegate, WindowsAndTheStatusItemOnLaterLaunches) {
    DelegateDesk desk;
    desk.settings.setHasOnboarded(true);
    desk.surfaces.desktopGivesStatusItem = false;
    AppDelegate& delegate = desk.make();
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(std::ranges::count(desk.log, "showOnboardingWindow"), 0);
    EXPECT_EQ(std::ranges::count(desk.log, "scheduleStatusItemCheck"), 0);

    desk.log.clear();
    desk.surfaces.desktopGivesStatusItem = true;
    delegate.applicationDidBecomeActive();
    delegate.applicationDidBecomeActive();
    EXPECT_EQ(desk.log, (Log{"createStatusItem", "scheduleStatusItemCheck", "scheduleStatusItemCheck"}));

    desk.log.clear();
    delegate.applicationShouldHandleReopen();
    desk.settings.setHasOnboarded(false);
    delegate.applicationShouldHandleReopen();
    delegate.completeOnboarding("general");
    EXPECT_EQ(desk.log, (Log{"showSettingsWindow -", "showOnboardingWindow", "discardOnboardingWindow",
                             "showSettingsWindow general"}));
}

// Correction turned on without a permission brings the settings forward on the Permissions page.
TEST(AppDelegate, MissingPermissionsOpenThePermissionsPage) {
    DelegateDesk desk;
    desk.launched();
    desk.controller->setEnabled(false, true);
    desk.controller->setEnabled(true, true);
    EXPECT_EQ(std::ranges::count(desk.log, "showSettingsWindow permissions"), 1);
}

TEST(AppDelegate, StatusItemClicks) {
    DelegateDesk desk;
    AppDelegate& delegate = desk.launched();
    using Click = AppDelegate::StatusClick;

    delegate.handleStatusButtonClick(Click::left);
    delegate.handleStatusButtonClick(Click::right);
    EXPECT_EQ(desk.log, (Log{"showPopover", "closePopover", "popUpStatusMenu"}));

    // The click that closed the panel must not open it again straight away.
    desk.log.clear();
    delegate.handleStatusButtonClick(Click::left);
    delegate.popoverDidClose();
    desk.surfaces.popover = false;
    desk.time.advance(0.29);
    delegate.handleStatusButtonClick(Click::left);
    EXPECT_EQ(desk.log, (Log{"showPopover"}));
    desk.time.advance(0.01);
    delegate.handleStatusButtonClick(Click::left);
    delegate.handleStatusButtonClick(Click::controlLeft);
    EXPECT_EQ(desk.log, (Log{"showPopover", "showPopover", "closePopover", "popUpStatusMenu"}));
}

// While the panel is open, Escape through the keyboard tap closes it and goes no further; once it is closed,
// Escape passes.
TEST(AppDelegate, EscapeClosesTheOpenPanel) {
    DelegateDesk desk;
    AppDelegate& delegate = desk.launched();
    constexpr std::int64_t kEscape = 53;
    EXPECT_FALSE(desk.controller->handleShortcutKeyDown(kEscape, 0));

    delegate.handleStatusButtonClick(AppDelegate::StatusClick::left);
    EXPECT_TRUE(desk.controller->handleShortcutKeyDown(kEscape, 0));
    EXPECT_FALSE(desk.surfaces.popover);
    delegate.popoverDidClose();
    EXPECT_FALSE(desk.controller->handleShortcutKeyDown(kEscape, 0));
    EXPECT_EQ(desk.log, (Log{"showPopover", "closePopover"}));
}

// The panel's rows reach the windows through the delegate; the hotkeys page is asked for on the next turn.
TEST(AppDelegate, MenuPanelActions) {
    DelegateDesk desk;
    AppDelegate& delegate = desk.launched();
    std::vector<std::string> posted;
    const Subscription hotkeysScreen = desk.notifications.addObserver(
        std::string(kOpenHotkeysScreenNotification), nullptr,
        [&posted](const Notification& notification) { posted.push_back(notification.name); });
    const MenuPanelActions actions = delegate.menuPanelActions();
    actions.openSettings();
    actions.openPermissions();
    actions.openAbout();
    actions.openHotkeys();
    EXPECT_TRUE(posted.empty());
    desk.time.settle();
    EXPECT_EQ(posted.size(), 1U);
    delegate.handleStatusButtonClick(AppDelegate::StatusClick::left);
    actions.dismiss();
    EXPECT_EQ(desk.log, (Log{"showSettingsWindow -", "showSettingsWindow permissions", "showOnboardingWindow",
                             "showSettingsWindow -", "showPopover", "closePopover"}));

    desk.log.clear();
    desk.delegate.reset();
    actions.openSettings();
    actions.dismiss();
    EXPECT_TRUE(desk.log.empty());
}

TEST(AppDelegate, DockCopiesFollowTheSettingsInRange) {
    DelegateDesk desk;
    desk.settings.setDockMirrorTargetDisplayRaw("7x");
    desk.settings.setDockMirrorTileSize(15.9);
    desk.settings.setDockMirrorBackgroundOpacity(0);
    desk.settings.setDockMirrorEdgeMargin(40);
    desk.settings.setDockMirrorMagnificationRaw("on");
    desk.settings.setDockMirrorEdgeRaw("top");
    desk.launched();
    ASSERT_EQ(desk.dock.options.size(), 1U);
    EXPECT_EQ(desk.dock.displays, (std::vector<std::optional<std::uint32_t>>{std::nullopt}));
    EXPECT_EQ(desk.dock.behaviors, std::vector{DockMirrorBehavior::reserveSpace});
    const DockMirrorOptions& first = desk.dock.options.front();
    EXPECT_EQ(first.tileSize, 0);
    EXPECT_EQ(first.backgroundOpacity, 0.2);
    EXPECT_EQ(first.edgeMargin, 32);
    EXPECT_EQ(first.magnification, true);
    EXPECT_EQ(first.edgeOverride, std::nullopt);

    // Only a value that changed reaches the Dock copies.
    desk.settings.setAutoMode(AutoMode::aggressive);
    desk.time.settle();
    EXPECT_TRUE(desk.log.empty());
    desk.settings.setDockMirrorShowsTrash(false);
    desk.settings.setDockMirrorTileSize(200);
    desk.settings.setDockMirrorTargetDisplayRaw("42");
    desk.settings.setDockMirrorBehaviorRaw("onTop");
    desk.time.settle();
    EXPECT_EQ(desk.log, (Log{"dock setPreferredDisplay", "dock setBehavior", "dock setOptions"}));
    EXPECT_EQ(desk.dock.options.back().tileSize, 128);
    EXPECT_FALSE(desk.dock.options.back().showsTrash);
    EXPECT_EQ(desk.dock.displays.back(), 42U);
    EXPECT_EQ(desk.dock.behaviors.back(), DockMirrorBehavior::onTop);
}

TEST(AppDelegate, WindowTitlesFollowTheInterfaceLanguageOnly) {
    DelegateDesk desk;
    desk.launched();
    desk.settings.setAutoMode(AutoMode::aggressive);
    desk.time.settle();
    EXPECT_TRUE(desk.log.empty());
    desk.settings.setUiLanguageRaw("ru");
    desk.time.settle();
    EXPECT_EQ(desk.log, (Log{"interfaceLanguageChanged"}));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The delegate over the real Dock mirror of the simulated desktop: two screens, the real Dock on the first.
struct DockMirrorDelegateDesk : DelegateDesk {
    DockMirrorDelegateDesk() {
        screens.addScreens(2);
        screens.putDock(DockScreenDesk::kMain);
        dockMirror = &mirror.controller();
    }

    DockScreenDesk screens;
    RecordingDockViews views;
    NotificationCenter workspace;
    NotificationCenter distributed;
    SimWorkspace shell;
    ScriptedDockAlerts alerts;
    SimulatedDockMirror mirror{screens.desktop,
                               {.mainQueue = time.mainQueue(),
                                .scheduler = time.scheduler(),
                                .notifications = notifications,
                                .workspaceNotifications = workspace,
                                .distributedNotifications = distributed,
                                .defaults = defaults,
                                .texts = texts,
                                .machine = [] { return MachineModel{"MacBook Pro", "Mac15,3"}; },
                                .views = views,
                                .workspace = shell,
                                .alerts = alerts,
                                .ownPID = 4242}};
};

TEST(AppDelegateDockMirror, SettingsChangedTogetherRefreshTheCopiesOnce) {
    DockMirrorDelegateDesk desk;
    desk.settings.setDockMirrorEnabled(true);
    desk.launched();
    EXPECT_EQ(desk.views.shown(), std::vector<DisplayId>{DockScreenDesk::kLaptop});

    const LogCapture log;
    desk.settings.setDockMirrorTileSize(64);
    desk.settings.setDockMirrorEdgeMargin(12);
    desk.settings.setDockMirrorShowsTrash(false);
    desk.settings.setDockMirrorBackgroundOpacity(0.5);
    desk.time.settle();
    const auto entries = log.entries();
    EXPECT_EQ(std::ranges::count_if(entries,
                                    [](const LogEntry& entry) { return entry.message.starts_with("refreshModel"); }),
              1);
    EXPECT_EQ(desk.views.builds, 1);
    EXPECT_EQ(desk.mirror.controller().model().metrics().tileSize, 64);
    EXPECT_EQ(desk.views.copies[1].visualFrame.y, desk.views.screens[1].frame.y + 12);

    // The simulated desktop tells of a screen unplugged as the desktop does; one screen carries no copy.
    desk.screens.desktop.displays.unplug(DockScreenDesk::kLaptop);
    desk.time.settle();
    EXPECT_TRUE(desk.views.copies.empty());
}

TEST(AppDelegateDockMirror, ALaunchPutsBackAWindowAKilledRunLeftInACopysStrip) {
    DockMirrorDelegateDesk desk;
    SimWindows& windows = desk.screens.desktop.windows;
    windows.windows.push_back({.number = 31, .ownerPID = 600, .ownerName = "Notes", .frame = {2000, 249, 700, 650}});
    desk.defaults.set(DockMovedWindowFrames::kKey,
                      PropertyListValue::Dictionary{{"31", PropertyListValue::Array{2000.0, 300.0, 700.0, 650.0,
                                                                                    2000.0, 249.0, 700.0, 650.0}}});
    desk.launched();
    EXPECT_EQ(windows.find(31)->frame, (Rect{2000, 300, 700, 650}));
    EXPECT_FALSE(desk.defaults.object(DockMovedWindowFrames::kKey));
}

}  // namespace
}  // namespace orv
