#include "DockBarFixture.hpp"

#include "DockMirror/DockBarGeometry.hpp"
#include "Support/Clock.hpp"
#include "Support/ScriptedScheduler.hpp"
#include "UI/DockMirror/DockBarInteraction.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

// One copy's tile strip at the bottom, 241 × 90, over the usual bar; it records what it asks of its owner.
struct InteractionDesk {
    InteractionDesk() {
        setUpBar(model);
        interaction->setBounds(241.0, 90);
        changes = model.willChange().connect([this] { ++modelChanges; });
    }

    // The middle of tile `index`, in the strip.
    Point on(std::size_t index) const {
        return {DockBarGeometry::tileCenter(index, model.tileKinds(), 48), 30};
    }
    static constexpr Point kOffTheTiles{238, 30};

    void pass(double seconds) {
        clock.advance(seconds);
        scheduler.runDue(clock.now());
    }

    DockBarModel model;
    FakeClock clock{Date{0}};
    ScriptedScheduler scheduler{clock};
    std::vector<std::string> taps;
    std::vector<std::string> menusShown;
    std::vector<bool> hoverChanges;
    // Mail has no menu.
    std::set<std::string> withoutMenu{"app:1"};
    int modelChanges = 0;
    Subscription changes;
    std::unique_ptr<DockBarInteraction> interaction = std::make_unique<DockBarInteraction>(
        model, scheduler,
        DockBarInteraction::Callbacks{
            .tap = [this](const DockTileSpec& tile) { taps.push_back(tile.id); },
            .menu =
                [this](const DockTileSpec& tile) {
                    std::vector<DockMenuItem> items;
                    if (!withoutMenu.contains(tile.id)) {
                        items.push_back({DockContextMenuEntry::open, "Open", DockMenuActionTarget([] {}), false});
                    }
                    return items;
                },
            .popUpMenu = [this](std::vector<DockMenuItem>, Point at) { menusShown.push_back(tileAt(at)); },
            .hoverChanged = [this](bool hovering) { hoverChanges.push_back(hovering); },
        });

private:
    std::string tileAt(Point at) const {
        const std::optional<DockTileSpec> tile = interaction->tileAt(at);
        return tile ? tile->id : "";
    }
};

TEST(DockBarInteraction, HoverWritesTheModelOnlyWhenItChanges) {
    InteractionDesk desk;
    desk.interaction->mouseMoved(desk.on(0));
    EXPECT_EQ(desk.model.hoveredTileID(), "app:finder");
    EXPECT_EQ(desk.model.hoveredTileLabel(), "Finder");
    EXPECT_EQ(desk.interaction->toolTip(), "Finder");
    const int changes = desk.modelChanges;
    desk.interaction->mouseMoved({desk.on(0).x + 10, 40});
    EXPECT_EQ(desk.modelChanges, changes);

    // A separator is hovered, but has no name to float or tell.
    desk.interaction->mouseMoved(desk.on(3));
    EXPECT_EQ(desk.model.hoveredTileID(), "sep");
    EXPECT_EQ(desk.model.hoveredTileLabel(), std::nullopt);
    EXPECT_EQ(desk.interaction->toolTip(), std::nullopt);
    EXPECT_TRUE(desk.interaction->hoverActive());

    desk.interaction->mouseMoved(InteractionDesk::kOffTheTiles);
    EXPECT_EQ(desk.model.hoveredTileID(), std::nullopt);
    EXPECT_EQ(desk.hoverChanges, (std::vector<bool>{true, false}));
}

TEST(DockBarInteraction, ClicksActivateOnlyWhereThePressEnded) {
    struct Step {
        enum Kind { down, drag, up } kind;
        std::size_t tile;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"drag off and back", {{Step::down, 0}, {Step::drag, 1}, {Step::drag, 0}, {Step::up, 0}}, {"app:finder"}},
        {"released on another tile", {{Step::down, 0}, {Step::up, 1}}, {}},
        {"a separator too", {{Step::down, 3}, {Step::up, 3}}, {"sep"}},
        {"double click", {{Step::down, 2}, {Step::up, 2}, {Step::down, 2}, {Step::up, 2}}, {"app:2", "app:2"}},
    };
    for (const Case& c : cases) {
        InteractionDesk desk;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::down: desk.interaction->mouseDown(desk.on(step.tile), false); break;
                case Step::drag: desk.interaction->mouseDragged(desk.on(step.tile)); break;
                case Step::up: desk.interaction->mouseUp(desk.on(step.tile)); break;
            }
        }
        desk.pass(1);
        EXPECT_EQ(desk.taps, c.taps) << c.name;
        EXPECT_TRUE(desk.menusShown.empty()) << c.name;
        EXPECT_EQ(desk.model.pressedTileID(), std::nullopt) << c.name;
    }
}

TEST(DockBarInteraction, APressHeldStillOpensTheMenuAndItsReleaseActivatesNothing) {
    InteractionDesk desk;
    desk.interaction->mouseMoved(desk.on(0));
    desk.interaction->mouseDown(desk.on(0), false);
    EXPECT_EQ(desk.model.pressedTileID(), "app:finder");
    desk.pass(0.54);
    EXPECT_TRUE(desk.menusShown.empty());
    desk.pass(0.01);
    EXPECT_EQ(desk.menusShown, std::vector<std::string>{"app:finder"});
    // The tile stays magnified under its menu, without its floating label or press.
    EXPECT_EQ(desk.model.hoveredTileID(), "app:finder");
    EXPECT_EQ(desk.model.hoveredTileLabel(), std::nullopt);
    EXPECT_EQ(desk.model.pressedTileID(), std::nullopt);

    desk.interaction->mouseUp(desk.on(0));
    EXPECT_TRUE(desk.taps.empty());
}

TEST(DockBarInteraction, ControlClickAndRightClickOpenTheMenuAtOnce) {
    for (const bool right : {false, true}) {
        InteractionDesk desk;
        if (right) {
            desk.interaction->rightMouseDown(desk.on(2));
        } else {
            desk.interaction->mouseDown(desk.on(2), true);
        }
        EXPECT_EQ(desk.menusShown, std::vector<std::string>{"app:2"}) << right;
        EXPECT_EQ(desk.model.pressedTileID(), std::nullopt) << right;
        EXPECT_EQ(desk.scheduler.pendingCount(), 0U) << right;
    }
}

TEST(DockBarInteraction, ARightClickWithoutAMenuLeavesHoverAndPressAlone) {
    InteractionDesk desk;
    desk.interaction->mouseMoved(desk.on(1));
    desk.interaction->mouseDown(desk.on(1), false);
    desk.interaction->rightMouseDown(desk.on(1));
    EXPECT_TRUE(desk.menusShown.empty());
    EXPECT_EQ(desk.model.hoveredTileID(), "app:1");
    EXPECT_EQ(desk.model.hoveredTileLabel(), "Mail");
    EXPECT_EQ(desk.model.pressedTileID(), "app:1");
}

TEST(DockBarInteraction, LeavingWhilePressedEndsPressAndHover) {
    InteractionDesk desk;
    desk.interaction->mouseMoved(desk.on(0));
    desk.interaction->mouseDown(desk.on(0), false);
    desk.interaction->mouseExited();
    EXPECT_EQ(desk.model.pressedTileID(), std::nullopt);
    EXPECT_EQ(desk.model.hoveredTileID(), std::nullopt);
    EXPECT_EQ(desk.interaction->toolTip(), std::nullopt);
    EXPECT_EQ(desk.hoverChanges, (std::vector<bool>{true, false}));
    desk.pass(1);
    desk.interaction->mouseUp(desk.on(0));
    EXPECT_TRUE(desk.taps.empty());
    EXPECT_TRUE(desk.menusShown.empty());
}

TEST(DockBarInteraction, AHoldOutlivingItsViewDoesNothing) {
    InteractionDesk desk;
    desk.interaction->mouseDown(desk.on(0), false);
    desk.interaction.reset();
    desk.scheduler.runAll();
    EXPECT_TRUE(desk.menusShown.empty());
}

TEST(DockBarInteraction, ClearingTheStateTakesOffOnlyWhatIsSet) {
    DockBarModel model;
    int changes = 0;
    const Subscription counted = model.willChange().connect([&changes] { ++changes; });
    model.setHoveredTileID("app:1");
    model.setPressedTileID("app:1");
    changes = 0;
    clearDockInteractionState(model);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model.hoveredTileID(), std::nullopt);
    EXPECT_EQ(model.pressedTileID(), std::nullopt);
}

}  // namespace
}  // namespace orv
