#include "UI/StatusMenu/FallbackPanelPlacement.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace FallbackPanelPlacement;

constexpr std::int64_t kOwnPID = 100;
constexpr double kMenuBar = 24;
// A 1440 × 900 primary screen and a 1920 × 1080 one to its right, bottoms aligned.
const Rect kPrimary{0, 0, 1440, 900};
const Rect kSecond{1440, 0, 1920, 1080};

// Another program's status item in the menu bar whose top lies at `top` (window-list coordinates).
ListedWindow item(double x, double width, double top = 0, std::string owner = "Clock", std::int64_t pid = 7) {
    return {std::move(owner), pid, 25, "item", Rect{x, top, width, 22}};
}

FallbackScreen screen(DisplayID id, Rect frame) {
    Rect visible = frame;
    visible.height -= kMenuBar;
    return {id, frame, visible};
}

TEST(FallbackPanelPlacement, TheStatusItemCountsOnlyWithItsLayerOwnerAndName) {
    const std::set<std::string> names = {"status-item", "Orvelandis", "com.orvelandis.menubar"};
    const struct {
        ListedWindow window;
        bool onScreen;
    } cases[] = {
        {{"Control Center", 1, 25, "status-item", {}}, true},
        {{"Control Center", 1, 25, "com.orvelandis.menubar", {}}, true},
        {{"Control Center", 1, 24, "status-item", {}}, false},
        {{"Control Center", 1, std::nullopt, "status-item", {}}, false},
        {{"SystemUIServer", 1, 25, "status-item", {}}, false},
        {{"Control Center", 1, 25, "Clock", {}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStatusItemOnScreen({c.window}, names), c.onScreen) << *c.window.name;
    }
    EXPECT_FALSE(isStatusItemOnScreen({}, names));
}

TEST(FallbackPanelPlacement, OtherStatusItemsInThisMenuBar) {
    const struct {
        const char* name;
        ListedWindow window;
        bool counts;
    } cases[] = {
        {"an item right of the middle", item(1300, 30), true},
        {"the program's own window", item(1300, 30, 0, "Orvelandis", kOwnPID), false},
        {"the Dock", item(1300, 30, 0, "Dock"), false},
        {"the window server", item(1300, 30, 0, "Window Server"), false},
        {"no owner name", {std::nullopt, 7, 25, "x", Rect{1300, 0, 30, 22}}, false},
        {"no bounds", {"Clock", 7, 25, "x", std::nullopt}, false},
        {"one point below the top still counts", item(1300, 30, 1), true},
        {"lower down", item(1300, 30, 1.5), false},
        {"taller than the menu bar", {"Clock", 7, 25, "x", Rect{1300, 0, 30, 26}}, false},
        {"wider than 220", item(1100, 221), false},
        {"centred left of the middle", item(690, 30), false},
        {"centred on the middle", item(705, 30), true},
        {"on the next screen", item(1500, 30), false},
    };
    for (const auto& c : cases) {
        const std::vector<Rect> occupied = occupiedStatusItemFrames({c.window}, kOwnPID, kPrimary, kMenuBar, 900);
        EXPECT_EQ(occupied.size(), c.counts ? 1U : 0U) << c.name;
    }
    // The second, taller screen's menu bar lies 180 points higher in window-list coordinates.
    EXPECT_EQ(occupiedStatusItemFrames({item(3000, 30, -180)}, kOwnPID, kSecond, kMenuBar, 900).size(), 1U);
}

TEST(FallbackPanelPlacement, PanelWidthIsTheMedianOfPlausibleItems) {
    const struct {
        std::vector<double> widths;
        double expected;
    } cases[] = {
        {{22, 30, 40}, 30}, {{22, 31}, 27}, {{10, 80}, kMenuBar}, {{}, kMenuBar}, {{20, 60, 61, 19}, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fallbackPanelWidth(kMenuBar, c.widths), c.expected);
    }
}

TEST(FallbackPanelPlacement, PanelFrameLeftOfTheOtherItemsAndClearOfTheMenus) {
    const std::vector<Rect> items = {{1300, 0, 30, 22}, {1240, 0, 40, 22}, {1400, 0, 22, 22}};
    const struct {
        const char* name;
        std::vector<Rect> occupied;
        std::optional<double> menuWidth;
        std::optional<Rect> expected;
    } cases[] = {
        {"left of the leftmost item", items, std::nullopt, Rect{1210, 876, 30, 24}},
        {"menus well clear", items, 1000, Rect{1210, 876, 30, 24}},
        {"menus reaching within half a panel", items, 1196, std::nullopt},
        {"menus just clear", items, 1195, Rect{1210, 876, 30, 24}},
        {"no other items", {}, std::nullopt, std::nullopt},
        {"crossing the middle without a menu width", {{730, 0, 30, 22}}, std::nullopt, std::nullopt},
        {"crossing the middle is fine with a menu width", {{730, 0, 30, 22}}, 300, Rect{700, 876, 30, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fallbackPanelFrame(kPrimary, kMenuBar, c.occupied, c.menuWidth), c.expected) << c.name;
    }
}

TEST(FallbackPanelPlacement, ActiveDisplayHoldsTheFrontApplicationsFrontWindow) {
    const std::vector<FallbackScreen> screens = {screen(1, kPrimary), screen(2, kSecond)};
    const ListedWindow small{"Notes", 42, 0, "", Rect{100, 100, 63, 200}};
    const ListedWindow floating{"Notes", 42, 3, "", Rect{100, 100, 400, 300}};
    const ListedWindow onSecond{"Notes", 42, 0, "", Rect{2000, 100, 400, 300}};
    const ListedWindow onPrimary{"Notes", 42, 0, "", Rect{100, 100, 400, 300}};
    const ListedWindow other{"Mail", 43, 0, "", Rect{100, 100, 400, 300}};
    EXPECT_EQ(activeDisplayID(900, 42, {other, small, floating, onSecond, onPrimary}, screens), 2U);
    EXPECT_EQ(activeDisplayID(900, 42, {onPrimary, onSecond}, screens), 1U);
    EXPECT_EQ(activeDisplayID(900, std::nullopt, {onPrimary}, screens), std::nullopt);
    EXPECT_EQ(activeDisplayID(900, 42, {other}, screens), std::nullopt);
    // Off every screen.
    EXPECT_EQ(activeDisplayID(900, 42, {{"Notes", 42, 0, "", Rect{9000, 100, 400, 300}}}, screens), std::nullopt);
}

TEST(FallbackPanelPlacement, PlannerTintsTheActiveScreenAndRemembersIt) {
    FallbackPanelPlanner planner;
    FallbackPanelPlanner::Inputs inputs{
        .windows = std::vector<ListedWindow>{item(1300, 30), item(3200, 30, -180)},
        .screens = {screen(1, kPrimary), screen(2, kSecond)},
        .ownPID = kOwnPID,
        .frontPID = 42,
    };
    std::vector<FallbackPanelSpot> spots = planner.plan(inputs);
    ASSERT_EQ(spots.size(), 2U);
    // Before any front window was found both screens count as active.
    EXPECT_TRUE(spots[0].isActive);
    EXPECT_TRUE(spots[1].isActive);
    EXPECT_EQ(spots[1].frame, (Rect{3170, 1056, 30, 24}));

    inputs.windows->push_back({"Notes", 42, 0, "", Rect{2000, 100, 400, 300}});
    spots = planner.plan(inputs);
    EXPECT_FALSE(spots[0].isActive);
    EXPECT_TRUE(spots[1].isActive);

    // The window went away: the last screen found stays the active one.
    inputs.windows->pop_back();
    spots = planner.plan(inputs);
    EXPECT_FALSE(spots[0].isActive);

    // A disconnected display gets no panel.
    inputs.screens.pop_back();
    EXPECT_EQ(planner.plan(inputs).size(), 1U);
}

TEST(FallbackPanelPlacement, WithoutAWindowListEachScreenGetsASquareAtTheRightOfItsTopBar) {
    FallbackPanelPlanner planner;
    const std::vector<FallbackPanelSpot> spots =
        planner.plan({.screens = {screen(1, kPrimary), screen(2, kSecond)}, .statusBarThickness = 22});
    ASSERT_EQ(spots.size(), 2U);
    EXPECT_EQ(spots[0].frame, (Rect{1416, 876, 24, 24}));
    EXPECT_EQ(spots[1].frame, (Rect{3336, 1056, 24, 24}));
}

TEST(FallbackClickFilter, OnePressCountsOnce) {
    FallbackClickFilter filter;
    EXPECT_TRUE(filter.accept(10.0));
    EXPECT_FALSE(filter.accept(10.0));
    EXPECT_FALSE(filter.accept(10.2));
    EXPECT_TRUE(filter.accept(10.21));
    filter.reset();
    EXPECT_TRUE(filter.accept(10.22));
}

}  // namespace
}  // namespace orv
