#include "Displays/SimDisplayStack.hpp"
#include "Displays/UsualDesk.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Display = DisplayBrightnessController::Display;
using ModeOption = DisplayBrightnessController::ModeOption;

class DisplayBrightnessControllerTest : public ::testing::Test {
protected:
    DisplayBrightnessControllerTest() {
        displays.addUsualDesk();
        time.settle();
    }

    std::unique_ptr<DisplayBrightnessController> makeController() {
        return stack.makeController(settings, texts, {"MacBook Pro", "Mac15,3"});
    }
    const Display& row(const DisplayBrightnessController& controller, DisplayId id) {
        return *std::ranges::find(controller.displays.get(), id, &Display::id);
    }

    SimTime time;
    SimDisplays displays;
    NotificationCenter notifications;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    SimDisplayStack stack{displays, time, notifications};
    DisplayBrightnessEngine& engine = stack.engine;
};

TEST_F(DisplayBrightnessControllerTest, LoadsFirstThenPublishesEveryDisplayInScreenOrder) {
    settings.setEdrBoostEnabled(true);
    displays.find(kWall)->ddc.reset();
    const auto controller = makeController();
    EXPECT_TRUE(controller->isLoading.get());
    EXPECT_TRUE(controller->displays.get().empty());

    time.settle();
    EXPECT_FALSE(controller->isLoading.get());
    const std::vector<ModeOption> monitorModes{{0, 1920, 1080, true, 60}, {1, 2560, 1440, false, 60}};
    const std::vector<Display> expected{
        {kPanel,
         "MacBook display",
         true,
         true,
         0.8F,
         true,
         true,
         1.0F,
         1.6F,
         {{0, 1512, 982, true, 120}, {1, 1728, 1117, true, 120}},
         0,
         false},
        {kStudio, "External display · Studio 27", false, true, 0.7F, true, false, 0.0F, 1.0F, monitorModes, 1, false},
        // Its channel takes nothing, but it has one: writes are still tried.
        {kOffice, "External display · Office 24", false, true, 0.5F, false, false, 0.0F, 1.0F, monitorModes, 1, false},
        {kWall, "External display · Wall 32", false, false, 0.5F, false, false, 0.0F, 1.0F, monitorModes, 1, false},
    };
    EXPECT_EQ(controller->displays.get(), expected);
}

TEST_F(DisplayBrightnessControllerTest, APanelTheSystemLetsNoOneSetIsReadButNeedsPermission) {
    stack.builtin.permissionRefused = true;
    const auto controller = makeController();
    time.settle();
    const Display& panel = row(*controller, kPanel);
    EXPECT_FALSE(panel.controllable);
    EXPECT_TRUE(panel.needsPermission);
    EXPECT_EQ(panel.value, 0.8F);
    EXPECT_TRUE(panel.brightnessKnown);
    EXPECT_FALSE(row(*controller, kWall).needsPermission) << "a monitor is driven over DDC/CI";

    controller->setBrightness(0.3F, kPanel);
    time.settle();
    EXPECT_EQ(displays.find(kPanel)->builtinBrightness, 0.8F);
}

TEST_F(DisplayBrightnessControllerTest, WithoutTheBoostSettingNoRowMayBoostAndOverlaysEnd) {
    settings.setEdrBoostEnabled(true);
    const auto controller = makeController();
    time.settle();
    controller->setBrightness(1.4F, kPanel);
    time.advance(0.7);
    controller->setBrightness(1.4F, kPanel);
    time.settle();
    EXPECT_TRUE(displays.find(kPanel)->overlay.open);

    settings.setEdrBoostEnabled(false);
    controller->refresh();
    EXPECT_FALSE(displays.find(kPanel)->overlay.open);
    time.settle();
    EXPECT_EQ(row(*controller, kPanel).maxBoost, 0.0F);
    EXPECT_TRUE(row(*controller, kPanel).canBoost);
    // The remembered 1.4 is shown within the row's range.
    EXPECT_EQ(row(*controller, kPanel).value, 1.0F);
}

TEST_F(DisplayBrightnessControllerTest, ALevelIsClampedToTheRowsRangeAndHeldAt100PercentOnTheWayIn) {
    settings.setEdrBoostEnabled(true);
    const auto controller = makeController();
    time.settle();
    struct Step {
        DisplayId display;
        TimeInterval after;
        float level;
        float shown;
    };
    const Step steps[] = {
        {kPanel, 0.0, 2.5F, 1.0F}, {kPanel, 0.6, 2.5F, 2.0F}, {kPanel, 0.0, -1.0F, 0.0F},
        {kWall, 0.0, 2.5F, 1.0F},  {kWall, 1.0, 2.5F, 1.0F},
    };
    for (const Step& step : steps) {
        time.advance(step.after);
        controller->setBrightness(step.level, step.display);
        EXPECT_EQ(row(*controller, step.display).value, step.shown) << step.level;
        EXPECT_TRUE(row(*controller, step.display).brightnessKnown);
    }
    controller->setBrightness(0.3F, kOffice);
    EXPECT_TRUE(row(*controller, kOffice).brightnessKnown);
    EXPECT_EQ(engine.brightness(kOffice), 0.3F);
}

TEST_F(DisplayBrightnessControllerTest, SelectingAModeSwitchesTheDisplayAndAnIndexBeyondTheListDoesNothing) {
    const auto controller = makeController();
    time.settle();
    controller->selectMode(2, kStudio);
    controller->selectMode(-1, kStudio);
    controller->selectMode(0, 99);
    EXPECT_EQ(row(*controller, kStudio).currentModeIndex, 1);
    EXPECT_EQ(displays.find(kStudio)->currentMode, (DisplayMode{2560, 1440, 2560, 1440, 60.0}));

    controller->selectMode(0, kStudio);
    EXPECT_EQ(row(*controller, kStudio).currentModeIndex, 0);
    EXPECT_EQ(displays.find(kStudio)->currentMode, (DisplayMode{1920, 1080, 3840, 2160, 60.0}));
}

TEST_F(DisplayBrightnessControllerTest, DisplayChangesAndScreenChangesRefreshTheList) {
    const auto controller = makeController();
    time.settle();
    displays.unplug(kOffice);
    time.settle();
    EXPECT_EQ(controller->displays.get().size(), 3U);

    displays.find(kWall)->screen.headroom = ScreenHeadroom{2.0F, 1.2F};
    notifications.post(kScreenParametersChangedNotification);
    time.settle();
    EXPECT_TRUE(row(*controller, kWall).canBoost);
    EXPECT_EQ(row(*controller, kWall).liveHeadroom, 1.2F);
}

TEST_F(DisplayBrightnessControllerTest, ADesktopNamesItsPrimaryMonitorAfterTheMachine) {
    SimDisplays desk;
    desk.add(*displays.find(kWall));
    desk.add(*displays.find(kStudio));
    SimDisplayStack deskStack{desk, time, notifications};
    const auto controller = deskStack.makeController(settings, texts, {"Mac Studio", "Mac13,1"});
    time.settle();
    ASSERT_EQ(controller->displays.get().size(), 2U);
    EXPECT_EQ(controller->displays.get()[0].name, "Mac Studio display");
    EXPECT_EQ(controller->displays.get()[1].name, "External display · Studio 27");
}

}  // namespace
}  // namespace orv
