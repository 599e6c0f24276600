#include "DockMirrorRig.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

void expectNear(const Rect& actual, const Rect& expected, const std::string& name) {
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << name;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << name;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << name;
}

// The bar of the worked examples: 48 point tiles without magnification, three applications, the separator and
// the Trash, 241 points long; its copy on the 1920 × 1080 main screen, the real Dock on the laptop beside it.
struct RevealDesk {
    explicit RevealDesk(DockMirrorBehavior behavior, std::optional<DockAxis> edge = std::nullopt) {
        rig.addScreens(2);
        rig.putDock(DockScreenDesk::kLaptop, "bottom", 48);
        DockMirrorOptions options;
        options.showsFolders = false;
        options.edgeOverride = edge;
        rig.controller.setOptions(options);
        rig.controller.setBehavior(behavior);
        rig.controller.setActive(true);
        rig.time.settle();
    }

    void moveTo(Point to) {
        rig.desktop.pointer.moveTo(to);
        rig.time.settle();
    }
    const DockCopyPlacement& mainCopy() const { return rig.views.copies.at(0); }

    DockMirrorRig rig;
};

TEST(DockCopyPlacement, ACopyStandsCentredOnItsEdgeAndAnAutoHiddenOneWhollyBeyondIt) {
    using B = DockMirrorBehavior;
    struct Case {
        const char* name;
        DockAxis edge;
        DockMirrorBehavior behavior;
        Rect visual;
        Rect input;
    };
    // The input panel covers the tiles along the edge, without the magnification and label room.
    const Case cases[] = {
        {"bottom", DockAxis::bottom, B::onTop, {839.5, 8, 241, 98.36}, {839.5, 8, 241, 70.36}},
        {"bottom, hidden", DockAxis::bottom, B::autoHide, {839.5, -100.36, 241, 98.36}, {839.5, -100.36, 241, 70.36}},
        {"left", DockAxis::left, B::onTop, {8, 419.5, 214.36, 241}, {8, 419.5, 70.36, 241}},
        {"left, hidden", DockAxis::left, B::autoHide, {-216.36, 419.5, 214.36, 241}, {-216.36, 419.5, 70.36, 241}},
        {"right", DockAxis::right, B::onTop, {1697.64, 419.5, 214.36, 241}, {1841.64, 419.5, 70.36, 241}},
        // Beyond the main screen's right edge lies the laptop's panel: only parking keeps it off there.
        {"right, hidden", DockAxis::right, B::autoHide, {1922, 419.5, 214.36, 241}, {2066, 419.5, 70.36, 241}},
    };
    for (const Case& c : cases) {
        RevealDesk desk(c.behavior, c.edge);
        const DockCopyPlacement& placement = desk.mainCopy();
        expectNear(placement.visualFrame, c.visual, c.name);
        expectNear(placement.inputFrame, c.input, c.name);
        EXPECT_EQ(placement.parked, c.behavior == B::autoHide) << c.name;
        EXPECT_FALSE(placement.orderedOut) << c.name;
        EXPECT_FALSE(placement.animated) << c.name;
    }
}

TEST(DockCopyReveal, ThePointerAtTheTileStripBringsTheCopyOutAndLeavingItSendsItBack) {
    RevealDesk desk(DockMirrorBehavior::autoHide);
    desk.moveTo({960, 500});
    struct Step {
        const char* name;
        Point pointer;
        bool moves;
        bool revealed;
    };
    // The zone: x 839.5 … 1080.5, y 0 … 82.36, both ends included.
    const Step steps[] = {
        {"at the bottom edge, mid bar", {960, 0}, true, true},
        {"4 points above the tiles", {960, 82.36}, false, true},
        {"past that", {960, 83}, true, false},
        {"at the edge beside the bar", {800, 0}, false, false},
        {"at the bar's start", {839.5, 0}, true, true},
        {"along the edge past the bar's end", {1081, 0}, true, false},
    };
    for (const Step& step : steps) {
        const int layouts = desk.rig.views.layouts;
        desk.rig.desktop.pointer.moveTo(step.pointer);
        EXPECT_EQ(desk.rig.views.layouts, layouts) << step.name << ": the copies move on a turn of their own";
        desk.rig.time.settle();
        EXPECT_EQ(desk.rig.views.layouts, layouts + (step.moves ? 1 : 0)) << step.name;
        const DockCopyPlacement& placement = desk.mainCopy();
        if (step.moves) {
            EXPECT_TRUE(placement.animated) << step.name;
        }
        EXPECT_EQ(placement.parked, !step.revealed) << step.name;
        EXPECT_NEAR(placement.visualFrame.y, step.revealed ? 8 : -100.36, 1e-9) << step.name;
    }
}

TEST(DockCopyReveal, EachEdgesZoneRunsFromTheScreensBorderTo4PointsPastTheTiles) {
    struct Case {
        const char* name;
        DockAxis edge;
        Point pointer;
        bool revealed;
    };
    // The tiles stand 8 to 78.36 points from the edge; along it, 839.5 … 1080.5 at the bottom, 419.5 … 660.5 at a
    // side.
    const Case cases[] = {
        {"bottom, at the bar's start", DockAxis::bottom, {839.5, 0}, true},
        {"bottom, just before it", DockAxis::bottom, {839.4, 0}, false},
        {"bottom, at the bar's end", DockAxis::bottom, {1080.5, 40}, true},
        {"left, at the border", DockAxis::left, {0, 540}, true},
        {"left, 4 points past the tiles", DockAxis::left, {82.36, 540}, true},
        {"left, further", DockAxis::left, {83, 540}, false},
        {"left, below the bar", DockAxis::left, {0, 419}, false},
        {"left, at the bar's top", DockAxis::left, {0, 660.5}, true},
        {"right, at the border", DockAxis::right, {1919, 540}, true},
        {"right, 4 points past the tiles", DockAxis::right, {1837.65, 540}, true},
        {"right, further", DockAxis::right, {1837.6, 540}, false},
        {"right, above the bar", DockAxis::right, {1919, 661}, false},
    };
    for (const Case& c : cases) {
        RevealDesk desk(DockMirrorBehavior::autoHide, c.edge);
        desk.moveTo({960, 540});
        desk.moveTo(c.pointer);
        EXPECT_EQ(!desk.mainCopy().parked, c.revealed) << c.name;
    }
}

TEST(DockCopyReveal, ABehaviourChangeJumpsEveryCopyAndForgetsTheReveal) {
    RevealDesk desk(DockMirrorBehavior::autoHide);
    desk.moveTo({960, 0});
    ASSERT_FALSE(desk.mainCopy().parked);

    desk.rig.controller.setBehavior(DockMirrorBehavior::onTop);
    EXPECT_FALSE(desk.mainCopy().animated);
    EXPECT_FALSE(desk.mainCopy().parked);
    EXPECT_EQ(desk.mainCopy().visualFrame.y, 8);

    // The pointer still at the edge: the copy goes at once, and comes out with the next movement.
    desk.rig.controller.setBehavior(DockMirrorBehavior::autoHide);
    EXPECT_FALSE(desk.mainCopy().animated);
    EXPECT_TRUE(desk.mainCopy().parked);
    desk.moveTo({961, 0});
    EXPECT_TRUE(desk.mainCopy().animated);
    EXPECT_FALSE(desk.mainCopy().parked);
}

TEST(DockCopyReveal, AnOpenMenuHoldsEveryCopyWhereItIs) {
    RevealDesk desk(DockMirrorBehavior::autoHide);
    desk.moveTo({960, 0});
    const DockCopyHandlers handlers = desk.rig.views.handlers;
    handlers.menuLifecycle.menuWillOpen();
    const int layouts = desk.rig.views.layouts;

    desk.moveTo({960, 600});
    desk.rig.desktop.displays.moveDock(DockScreenDesk::kMain);
    desk.moveTo({2500, 600});
    EXPECT_EQ(desk.rig.views.layouts, layouts);
    EXPECT_FALSE(desk.mainCopy().parked);

    // Closed, the next movement catches up.
    handlers.menuLifecycle.menuDidClose();
    desk.rig.desktop.displays.moveDock(DockScreenDesk::kLaptop);
    desk.moveTo({960, 600});
    EXPECT_TRUE(desk.mainCopy().parked);
}

TEST(DockCopyReveal, ThePointerFindsTheRealDockOnItsNewScreenWithoutNewCopies) {
    DockMirrorRig rig;
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    rig.controller.setBehavior(DockMirrorBehavior::reserveSpace);
    rig.controller.setActive(true);
    rig.time.settle();
    ASSERT_EQ(rig.views.shown(), std::vector<DisplayId>{DockScreenDesk::kLaptop});

    rig.desktop.displays.moveDock(DockScreenDesk::kLaptop);
    rig.desktop.pointer.moveTo({100, 100});
    rig.time.settle();
    EXPECT_EQ(rig.views.shown(), std::vector<DisplayId>{DockScreenDesk::kMain});
    EXPECT_EQ(rig.views.builds, 1);
    // The strip follows the copy.
    ASSERT_EQ(rig.controller.reserver().strips().size(), 1U);
    EXPECT_EQ(rig.controller.reserver().strips()[0].displayBounds.x, 0);
}

TEST(DockCopyReveal, AHiddenRealDockIsTheScreenUnderThePointer) {
    RevealDesk desk(DockMirrorBehavior::autoHide);
    desk.rig.hideDock();
    desk.moveTo({960, 500});
    EXPECT_EQ(desk.rig.views.shown(), std::vector<DisplayId>{DockScreenDesk::kLaptop});

    desk.moveTo({2500, 500});
    EXPECT_EQ(desk.rig.views.shown(), std::vector<DisplayId>{DockScreenDesk::kMain});
    EXPECT_TRUE(desk.rig.views.copies[1].orderedOut);
    EXPECT_TRUE(desk.mainCopy().parked);
    EXPECT_FALSE(desk.mainCopy().animated);
}

TEST(DockCopyReveal, ThePointerIsWatchedOnlyWhileThereAreCopies) {
    DockMirrorRig rig;
    const Signal<>& moved = rig.desktop.pointer.moved;
    rig.addScreens(1);
    rig.controller.setActive(true);
    rig.time.settle();
    EXPECT_EQ(moved.connectionCount(), 0U);

    rig.addScreen(DockScreenDesk::kSide, "Wall 32", false, {1920, 0, 2560, 1440});
    rig.notifications.post(kScreenParametersChangedNotification);
    rig.time.settle();
    EXPECT_EQ(moved.connectionCount(), 1U);

    rig.controller.setBehavior(DockMirrorBehavior::onTop);
    rig.desktop.displays.find(DockScreenDesk::kSide)->screen.bounds = {1920, 0, 3008, 1692};
    rig.notifications.post(kScreenParametersChangedNotification);
    rig.time.settle();
    EXPECT_EQ(rig.views.builds, 2);
    EXPECT_EQ(moved.connectionCount(), 1U);

    rig.controller.setActive(false);
    EXPECT_EQ(moved.connectionCount(), 0U);
}

}  // namespace
}  // namespace orv
