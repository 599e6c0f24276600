#include "DockMirrorRig.hpp"
#include "DockMirror/DockMovedWindowFrames.hpp"
#include "Platform/WorkspaceNotifications.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

TEST(DockMirrorMetrics, TheCopiesFollowTheRealDockUnlessTheOptionsSayOtherwise) {
    struct Case {
        const char* name;
        double tileSize;
        double largeSize;
        double tileOverride;
        std::optional<bool> magnification;
        double expectedTile;
        double expectedLarge;
        bool expectedMagnification;
    };
    const Case cases[] = {
        {"follows the Dock", 48, 64, 0, std::nullopt, 48, 64, false},
        {"an override below 16 follows the Dock", 48, 64, 10, std::nullopt, 48, 64, false},
        {"the Dock's ratio kept", 48, 64, 80, std::nullopt, 80, 80 * 64.0 / 48, false},
        {"a ratio above 2 is 2, and the large size at most 160", 48, 128, 100, std::nullopt, 100, 160, false},
        {"a ratio below 1.2 is 1.2", 64, 64, 64, std::nullopt, 64, 76.8, false},
        {"an override above 128 is 128", 48, 64, 200, std::nullopt, 128, 160, false},
        {"forced magnification grows a flat Dock by 1.4", 64, 64, 0, true, 64, 89.6, true},
        {"magnification off keeps the sizes", 48, 64, 0, false, 48, 64, false},
    };
    for (const Case& c : cases) {
        DockMirrorOptions options;
        options.tileSize = c.tileOverride;
        options.magnification = c.magnification;
        const DockMetrics dock{.tileSize = c.tileSize, .magnification = false, .largeSize = c.largeSize,
                               .orientation = "bottom", .showRecents = false};
        const DockMetrics metrics = DockMirrorController::effectiveMetrics(dock, options);
        EXPECT_EQ(metrics.tileSize, c.expectedTile) << c.name;
        EXPECT_NEAR(metrics.largeSize, c.expectedLarge, 1e-9) << c.name;
        EXPECT_EQ(metrics.magnification, c.expectedMagnification) << c.name;
    }
    DockMirrorOptions left;
    left.edgeOverride = DockAxis::left;
    EXPECT_EQ(DockMirrorController::effectiveMetrics({}, left).orientation, "left");
    EXPECT_EQ(DockMirrorController::effectiveMetrics({.orientation = "top"}, {}).orientation, "top");
}

TEST(DockMirrorTiles, ASeparatorStaysOnlyBetweenApplicationsAndFoldersOrTheTrash) {
    const auto tile = [](DockTileKind kind, bool running = false) {
        return DockTileSpec{.id = "t", .kind = kind, .isRunning = running};
    };
    const std::vector<DockTileSpec> all{tile(DockTileKind::app, true), tile(DockTileKind::app),
                                        tile(DockTileKind::separator), tile(DockTileKind::folder),
                                        tile(DockTileKind::trash)};
    const auto kinds = [](const std::vector<DockTileSpec>& tiles) {
        std::vector<DockTileKind> result;
        for (const DockTileSpec& tile : tiles) {
            result.push_back(tile.kind);
        }
        return result;
    };
    using K = DockTileKind;
    struct Case {
        const char* name;
        bool runningOnly;
        bool folders;
        bool trash;
        std::vector<DockTileKind> expected;
    };
    const Case cases[] = {
        {"everything", false, true, true, {K::app, K::app, K::separator, K::folder, K::trash}},
        {"running applications only", true, true, true, {K::app, K::separator, K::folder, K::trash}},
        {"no folders", false, false, true, {K::app, K::app, K::separator, K::trash}},
        {"applications alone", true, false, false, {K::app}},
    };
    for (const Case& c : cases) {
        DockMirrorOptions options;
        options.runningAppsOnly = c.runningOnly;
        options.showsFolders = c.folders;
        options.showsTrash = c.trash;
        EXPECT_EQ(kinds(DockMirrorController::filterTiles(all, options)), c.expected) << c.name;
    }
    DockMirrorOptions runningOnly;
    runningOnly.runningAppsOnly = true;
    EXPECT_EQ(kinds(DockMirrorController::filterTiles({tile(K::app), tile(K::separator), tile(K::folder)}, runningOnly)),
              std::vector<DockTileKind>{K::folder});
}

class DockMirrorControllerTest : public ::testing::Test {
protected:
    DockMirrorController& controller() { return rig.controller; }
    RecordingDockViews& views() { return rig.views; }

    static long refreshes(const LogCapture& log) {
        const auto entries = log.entries();
        return std::ranges::count_if(
            entries, [](const LogEntry& entry) { return entry.message.starts_with("refreshModel tiles="); });
    }
    void reserveSpace() {
        controller().setBehavior(DockMirrorBehavior::reserveSpace);
        controller().setActive(true);
        rig.time.settle();
    }

    DockMirrorRig rig;
};

TEST_F(DockMirrorControllerTest, TwoScreensGiveOneCopyOnTheScreenWithoutTheDock) {
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    controller().setActive(true);
    rig.time.settle();
    EXPECT_EQ(views().copies.size(), 2U);
    EXPECT_EQ(views().shown(), std::vector<DisplayId>{DockScreenDesk::kLaptop});
    // The usual Dock: the Finder, Mail and Notes pinned, the Dock's own separator, Downloads and the Trash.
    EXPECT_EQ(rig.controller.model().tiles().size(), 6U);
    EXPECT_EQ(rig.controller.model().tiles().front().spec.bundleID, "com.apple.finder");

    // The Dock moving to the laptop: the copies stay and trade places at the next layout.
    rig.putDock(DockScreenDesk::kLaptop);
    rig.notifications.post(kScreenParametersChangedNotification);
    rig.time.settle();
    EXPECT_EQ(views().builds, 1);
    EXPECT_EQ(views().shown(), std::vector<DisplayId>{DockScreenDesk::kMain});

    // A display chosen shows its copy alone, even where the real Dock stands.
    controller().setPreferredDisplay(DockScreenDesk::kLaptop);
    rig.time.settle();
    EXPECT_EQ(views().shown(), std::vector<DisplayId>{DockScreenDesk::kLaptop});

    controller().setActive(false);
    EXPECT_TRUE(views().copies.empty());
}

TEST_F(DockMirrorControllerTest, OneScreenHasNoCopyUntilASecondIsPluggedIn) {
    rig.addScreens(1);
    rig.putDock(DockScreenDesk::kMain);
    controller().setActive(true);
    rig.time.settle();
    EXPECT_TRUE(views().copies.empty());

    rig.addScreen(DockScreenDesk::kSide, "Wall 32", false, {1920, 0, 2560, 1440});
    rig.notifications.post(kScreenParametersChangedNotification);
    rig.time.settle();
    EXPECT_EQ(views().shown(), std::vector<DisplayId>{DockScreenDesk::kSide});
}

TEST_F(DockMirrorControllerTest, ChangesArrivingTogetherRefreshTheModelOnceAndRebuildNothing) {
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    controller().setBehavior(DockMirrorBehavior::onTop);
    controller().setActive(true);
    rig.time.settle();
    const int builds = views().builds;

    const LogCapture log;
    for (int i = 0; i < 5; ++i) {
        rig.workspaceNotifications.post(kWorkspaceDidLaunchApplicationNotification);
        rig.distributedNotifications.post(kDockPreferencesChangedNotification);
    }
    rig.time.settle();
    EXPECT_EQ(refreshes(log), 1);
    EXPECT_EQ(views().builds, builds);

    // Options refresh the model and lay the same copies out again.
    const int layouts = views().layouts;
    DockMirrorOptions options;
    options.edgeMargin = 20;
    controller().setOptions(options);
    rig.time.settle();
    EXPECT_EQ(refreshes(log), 2);
    EXPECT_EQ(views().builds, builds);
    EXPECT_GT(views().layouts, layouts);
    EXPECT_EQ(views().copies[1].visualFrame.y, views().screens[1].frame.y + 20);
}

TEST_F(DockMirrorControllerTest, SettersWithTheCurrentValueDoNothingAndInactiveOnesOnlyStore) {
    rig.addScreens(2);
    const LogCapture log;
    controller().setActive(false);
    controller().setBehavior(DockMirrorBehavior::autoHide);
    controller().setOptions(DockMirrorOptions{});
    controller().setPreferredDisplay(std::nullopt);
    EXPECT_TRUE(log.entries().empty());

    DockMirrorOptions options;
    options.showsTrash = false;
    controller().setOptions(options);
    controller().setBehavior(DockMirrorBehavior::onTop);
    rig.time.settle();
    EXPECT_EQ(views().builds, 0);
    EXPECT_EQ(refreshes(log), 0);

    controller().setActive(true);
    rig.time.settle();
    EXPECT_EQ(views().levels, DockMirrorBehavior::onTop);
    EXPECT_TRUE(std::ranges::none_of(rig.controller.model().tiles(), [](const DockRenderTile& tile) {
        return tile.spec.kind == DockTileKind::trash;
    }));
}

TEST_F(DockMirrorControllerTest, UnderReservedSpaceAWindowLeavesTheCopysStripAndComesBackAfterwards) {
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    // On the laptop's panel, its lower part where the copy stands; another on the main screen, where the real Dock
    // keeps its own room.
    rig.desktop.windows.windows.push_back({.number = 31, .ownerPID = 600, .ownerName = "Notes",
                                           .frame = {2000, 300, 700, 650}});
    rig.desktop.windows.windows.push_back({.number = 32, .ownerPID = 601, .ownerName = "Mail",
                                           .frame = {100, 300, 700, 760}});
    DockMirrorOptions options;
    options.tileSize = 48;
    controller().setOptions(options);
    reserveSpace();

    const DockReservedStrip& strip = rig.controller.reserver().strips().at(0);
    EXPECT_EQ(rig.controller.reserver().strips().size(), 1U);
    // 48 point tiles without magnification, and the 8 point margin.
    const double depth = strip.rect.height;
    EXPECT_NEAR(depth, 82.36, 0.01);
    EXPECT_EQ(strip.rect, (Rect{1920, 982 - depth, 1512, depth}));
    EXPECT_EQ(rig.desktop.windows.find(31)->frame, (Rect{2000, 982 - depth - 650, 700, 650}));
    EXPECT_EQ(rig.desktop.windows.find(32)->frame, (Rect{100, 300, 700, 760}));

    controller().setBehavior(DockMirrorBehavior::onTop);
    EXPECT_EQ(rig.desktop.windows.find(31)->frame, (Rect{2000, 300, 700, 650}));
    EXPECT_FALSE(rig.controller.reserver().isReserving());
}

TEST_F(DockMirrorControllerTest, AWindowStrandedByAKilledRunGoesBackAtTheNextLaunch) {
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    rig.desktop.windows.windows.push_back({.number = 31, .ownerPID = 600, .ownerName = "Notes",
                                           .frame = {2000, 300, 700, 650}});
    reserveSpace();
    ASSERT_NE(rig.desktop.windows.find(31)->frame.y, 300);
    const std::optional<PropertyListValue> stored = rig.ownDefaults.object(DockMovedWindowFrames::kKey);
    ASSERT_TRUE(stored);

    // The next run, over what the killed one left in the defaults.
    DockMirrorRig next;
    next.addScreens(2);
    next.putDock(DockScreenDesk::kMain);
    next.desktop.windows = rig.desktop.windows;
    next.ownDefaults.set(DockMovedWindowFrames::kKey, *stored);
    next.controller.reserver().restoreStrandedWindows();
    EXPECT_EQ(next.desktop.windows.find(31)->frame, (Rect{2000, 300, 700, 650}));
    EXPECT_FALSE(next.ownDefaults.object(DockMovedWindowFrames::kKey));
}

}  // namespace
}  // namespace orv
