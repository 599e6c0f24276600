#include "DockMirrorRig.hpp"
#include "DockMirror/DockMirrorController.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A 1000 × 800 screen at the origin whose visible frame is inset by the given points.
ScreenInfo insetScreen(double bottom, double left, double right, double top = 0) {
    return {.frame = {0, 0, 1000, 800},
            .visibleFrame = {left, bottom, 1000 - left - right, 800 - bottom - top},
            .isPrimary = false};
}

TEST(DockMirrorScreens, TheRealDocksScreenIsTheFirstWithAnInsetOfMoreThanOnePointBesideTheTop) {
    struct Case {
        const char* name;
        std::vector<ScreenInfo> screens;
        std::optional<std::size_t> expected;
    };
    const ScreenInfo plain = insetScreen(0, 0, 0);
    const Case cases[] = {
        {"bottom Dock", {plain, insetScreen(70, 0, 0)}, 1},
        {"left Dock", {insetScreen(0, 64, 0), plain}, 0},
        {"right Dock", {plain, insetScreen(0, 0, 64)}, 1},
        {"the first of two", {insetScreen(70, 0, 0), insetScreen(0, 0, 64)}, 0},
        {"exactly one point is no Dock", {insetScreen(1, 1, 1)}, std::nullopt},
        {"one and a half points are", {insetScreen(1.5, 0, 0)}, 0},
        {"the menu bar is no Dock", {insetScreen(0, 0, 0, 25)}, std::nullopt},
        {"no screens", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DockMirrorController::dockScreenIndex(c.screens), c.expected) << c.name;
    }
}

TEST(DockMirrorScreens, AHiddenDockIsUnderThePointerOnlyWhenTheCopiesHideToo) {
    ScreenInfo first{.frame = {0, 0, 1000, 800}, .visibleFrame = {0, 0, 1000, 775}, .isPrimary = true};
    ScreenInfo second{.frame = {1000, 0, 800, 600}, .visibleFrame = {1000, 0, 800, 600}, .isPrimary = false};
    const std::vector<ScreenInfo> hidden{first, second};
    ScreenInfo docked = second;
    docked.visibleFrame = {1000, 70, 800, 530};
    struct Case {
        const char* name;
        std::vector<ScreenInfo> screens;
        std::optional<Point> pointer;
        DockMirrorBehavior behavior;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"an inset wins", {first, docked}, Point{10, 10}, DockMirrorBehavior::autoHide, 1},
        {"the screen under the pointer", hidden, Point{1500, 300}, DockMirrorBehavior::autoHide, 1},
        {"a pointer off every screen falls to the primary", hidden, Point{-50, 5000}, DockMirrorBehavior::autoHide, 0},
        {"no pointer: the primary", hidden, std::nullopt, DockMirrorBehavior::autoHide, 0},
        {"no primary", {second}, std::nullopt, DockMirrorBehavior::autoHide, std::nullopt},
        {"behind windows", hidden, Point{1500, 300}, DockMirrorBehavior::behindWindows, std::nullopt},
        {"reserving space", hidden, Point{1500, 300}, DockMirrorBehavior::reserveSpace, std::nullopt},
        {"on top", hidden, Point{1500, 300}, DockMirrorBehavior::onTop, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DockMirrorController::resolveDockScreenIndex(c.screens, c.pointer, c.behavior), c.expected)
            << c.name;
    }
}

TEST(DockMirrorScreens, TargetsAreThePreferredScreenAloneOrEveryScreenOfTwoOrMore) {
    const ScreenInfo screen = insetScreen(0, 0, 0);
    const std::vector<ScreenInfo> one{screen};
    const std::vector<ScreenInfo> three{screen, screen, screen};
    using Indices = std::vector<std::size_t>;
    EXPECT_EQ(DockMirrorController::targetScreenIndices(one, std::nullopt), Indices{});
    EXPECT_EQ(DockMirrorController::targetScreenIndices(three, std::nullopt), (Indices{0, 1, 2}));
    EXPECT_EQ(DockMirrorController::targetScreenIndices(one, 0), Indices{0});
    EXPECT_EQ(DockMirrorController::targetScreenIndices(three, 2), Indices{2});
    EXPECT_EQ(DockMirrorController::targetScreenIndices(three, 3), Indices{});
    EXPECT_EQ(DockMirrorController::targetScreenIndices({}, std::nullopt), Indices{});
}

TEST(DockMirrorScreens, BehavioursReadOnlyTheirExactNamesAndCarryTheirLabels) {
    struct Case {
        const char* raw;
        DockMirrorBehavior behavior;
        const char* label;
    };
    const Case cases[] = {
        {"autoHide", DockMirrorBehavior::autoHide, "Auto-hide"},
        {"behindWindows", DockMirrorBehavior::behindWindows, "Behind windows"},
        {"reserveSpace", DockMirrorBehavior::reserveSpace, "Reserve space"},
        {"onTop", DockMirrorBehavior::onTop, "Keep on top"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dockMirrorBehaviorFromRaw(c.raw), c.behavior);
        EXPECT_EQ(toString(c.behavior), c.raw);
        EXPECT_EQ(label(c.behavior), c.label);
    }
    EXPECT_EQ(dockMirrorBehaviorFromRaw("autohide"), std::nullopt);
    EXPECT_EQ(dockMirrorBehaviorFromRaw(""), std::nullopt);
    EXPECT_EQ(dockAxisFromOrientation("Left"), std::nullopt);
}

TEST(DockMirrorScreens, OptionsDifferInAnyField) {
    const DockMirrorOptions defaults;
    DockMirrorOptions margin;
    margin.edgeMargin = 9;
    DockMirrorOptions magnificationOff;
    magnificationOff.magnification = false;
    EXPECT_NE(defaults, margin);
    EXPECT_NE(defaults, magnificationOff);
    EXPECT_EQ(defaults, DockMirrorOptions{});
}

class DockMirrorDisplays : public ::testing::Test {
protected:
    const DockMirrorController& makeController() { return desk.controller; }

    DockMirrorRig desk;
    MachineModel& machine = desk.machine;
};

TEST_F(DockMirrorDisplays, OneScreenCarriesNoCopyAndOffersNoChoice) {
    desk.addScreens(1);
    desk.putDock(DockScreenDesk::kMain);
    const DockMirrorController& controller = makeController();
    EXPECT_TRUE(controller.availableDisplayIDs().empty());
    EXPECT_TRUE(controller.displayChoices().empty());
    const DockMirrorStatus status = controller.computeStatus(std::nullopt, true, DockMirrorBehavior::reserveSpace);
    EXPECT_EQ(status.displayCount, 1);
    EXPECT_EQ(status.mirrorCount, 0);
    // Without a built-in panel the main display is named after the computer.
    EXPECT_EQ(status.dockScreenName, "MacBook display");
}

TEST_F(DockMirrorDisplays, ChoicesNameTheBuiltInPanelAfterTheComputerWhereverItStands) {
    desk.addScreens(3);
    const DockMirrorController& controller = makeController();
    EXPECT_EQ(controller.availableDisplayIDs(), (std::set<DisplayId>{DockScreenDesk::kLaptop, DockScreenDesk::kMain, DockScreenDesk::kSide}));
    EXPECT_EQ(controller.displayChoices(), (std::vector<DockDisplayChoice>{
                                               {DockScreenDesk::kMain, "External display · Studio 27"},
                                               {DockScreenDesk::kLaptop, "MacBook display"},
                                               {DockScreenDesk::kSide, "External display · Wall 32"},
                                           }));
    desk.desktop.displays.unplug(DockScreenDesk::kLaptop);
    machine = {"Mac Studio", "Mac13,1"};
    EXPECT_EQ(controller.displayChoices(), (std::vector<DockDisplayChoice>{
                                               {DockScreenDesk::kMain, "Mac Studio display"},
                                               {DockScreenDesk::kSide, "External display · Wall 32"},
                                           }));
}

TEST_F(DockMirrorDisplays, TheStatusMirrorsEveryScreenButTheRealDocksUnlessOneIsChosen) {
    desk.addScreens(3);
    desk.putDock(DockScreenDesk::kLaptop);
    const DockMirrorController& controller = makeController();
    struct Case {
        const char* name;
        std::optional<DisplayId> preferred;
        bool enabled;
        std::vector<std::string> mirrored;
    };
    const Case cases[] = {
        {"automatic", std::nullopt, true, {"External display · Studio 27", "External display · Wall 32"}},
        {"the Dock's own screen chosen", DockScreenDesk::kLaptop, true, {"MacBook display"}},
        {"another screen chosen", DockScreenDesk::kSide, true, {"External display · Wall 32"}},
        {"a display not connected", 42, true, {"External display · Studio 27", "External display · Wall 32"}},
        {"the mirror off", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        const DockMirrorStatus status = controller.computeStatus(c.preferred, c.enabled, DockMirrorBehavior::onTop);
        EXPECT_EQ(status, (DockMirrorStatus{.isEnabled = c.enabled,
                                            .displayCount = 3,
                                            .mirrorCount = static_cast<int>(c.mirrored.size()),
                                            .dockScreenName = "MacBook display",
                                            .mirroredScreenNames = c.mirrored}))
            << c.name;
    }
}

TEST_F(DockMirrorDisplays, AHiddenDockLeavesEveryScreenMirroredUnlessTheCopiesHideToo) {
    desk.addScreens(2);
    desk.putDock(DockScreenDesk::kLaptop);
    desk.hideDock();
    // Over the laptop's panel, right of the main screen.
    desk.desktop.pointer.location = {2500, 500};
    const DockMirrorController& controller = makeController();

    const DockMirrorStatus reserving = controller.computeStatus(std::nullopt, true, DockMirrorBehavior::reserveSpace);
    EXPECT_EQ(reserving.dockScreenName, std::nullopt);
    EXPECT_EQ(reserving.mirrorCount, 2);

    const DockMirrorStatus hiding = controller.computeStatus(std::nullopt, true, DockMirrorBehavior::autoHide);
    EXPECT_EQ(hiding.dockScreenName, "MacBook display");
    EXPECT_EQ(hiding.mirroredScreenNames, std::vector<std::string>{"External display · Studio 27"});
}

}  // namespace
}  // namespace orv
