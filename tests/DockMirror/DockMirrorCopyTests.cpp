#include "DockMirrorRig.hpp"
#include "Platform/WorkspaceNotifications.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

class DockCopyTest : public ::testing::Test {
protected:
    // Two screens, the real Dock on the main one, the copies active under the behaviour.
    void activate(DockMirrorBehavior behavior = DockMirrorBehavior::onTop) {
        rig.addScreens(2);
        rig.putDock(DockScreenDesk::kMain);
        rig.controller.setBehavior(behavior);
        rig.controller.setActive(true);
        rig.time.settle();
    }

    // The tile of that label in the bar the copies show.
    static DockTileSpec tile(std::string_view label, const DockMirrorController& controller) {
        const auto& tiles = controller.model().tiles();
        const auto found = std::ranges::find_if(tiles, [&](const DockRenderTile& shown) { return shown.spec.label == label; });
        return found != tiles.end() ? found->spec : DockTileSpec{};
    }
    DockTileSpec tile(std::string_view label) const { return tile(label, rig.controller); }

    static std::vector<DockContextMenuEntry> entries(const std::vector<DockMenuItem>& menu) {
        std::vector<DockContextMenuEntry> result;
        for (const DockMenuItem& item : menu) {
            if (!item.isOptionAlternate) {
                result.push_back(item.entry);
            }
        }
        return result;
    }

    DockMirrorRig rig;
};

TEST_F(DockCopyTest, AClickOnATileOpensItsApplicationAndTheMenuRunsItsEntries) {
    activate();
    const DockCopyHandlers& handlers = rig.views.handlers;
    ASSERT_FALSE(rig.desktop.applications.find("com.apple.Notes"));

    handlers.tap(tile("Notes"));
    rig.time.settle();
    const SimApplication* notes = rig.desktop.applications.find("com.apple.Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(rig.desktop.applications.frontmost(), notes);

    // Now running: its menu offers to hide and quit it.
    using Entry = DockContextMenuEntry;
    rig.workspaceNotifications.post(kWorkspaceDidLaunchApplicationNotification);
    rig.time.settle();
    const std::vector<DockMenuItem> menu = handlers.menu(tile("Notes"));
    EXPECT_EQ(entries(menu), (std::vector<Entry>{Entry::showInFinder, Entry::divider, Entry::removeFromDock,
                                                 Entry::moveToTrash, Entry::divider, Entry::hide, Entry::quit}));
    const auto hide = std::ranges::find(menu, Entry::hide, &DockMenuItem::entry);
    hide->target->run();
    EXPECT_EQ(rig.applications.requests().back(), "hide " + std::to_string(notes->processIdentifier));

    // The separator does nothing and has no menu.
    const std::size_t requests = rig.files.requests().size();
    handlers.tap(tile(""));
    EXPECT_TRUE(handlers.menu(tile("")).empty());
    rig.time.settle();
    EXPECT_EQ(rig.files.requests().size(), requests);
}

TEST_F(DockCopyTest, BehindWindowsAHoveredCopyRisesAboveThemAndSinksAfterwards) {
    activate(DockMirrorBehavior::behindWindows);
    const DockCopyHandlers handlers = rig.views.handlers;

    handlers.hoverChanged(1, true);
    handlers.hoverChanged(1, true);
    EXPECT_EQ(rig.views.visualLevels, (std::map<std::size_t, int>{{1, 3}}));
    EXPECT_EQ(rig.views.levelChanges, 1);
    handlers.hoverChanged(1, false);
    EXPECT_EQ(rig.views.visualLevels, (std::map<std::size_t, int>{{1, -1}}));
    EXPECT_EQ(rig.views.levelChanges, 2);

    // Every other behaviour leaves the level to the behaviour.
    rig.controller.setBehavior(DockMirrorBehavior::onTop);
    handlers.hoverChanged(1, true);
    EXPECT_EQ(rig.views.levelChanges, 2);

    // Copies made anew take their own handlers; a late hover of the copies they replaced moves nothing.
    rig.controller.setBehavior(DockMirrorBehavior::behindWindows);
    rig.desktop.displays.find(DockScreenDesk::kLaptop)->screen.bounds = {1920, 0, 1728, 1117};
    rig.notifications.post(kScreenParametersChangedNotification);
    rig.time.settle();
    ASSERT_EQ(rig.views.builds, 2);
    handlers.hoverChanged(1, true);
    EXPECT_EQ(rig.views.levelChanges, 2);
    rig.views.handlers.hoverChanged(1, true);
    EXPECT_EQ(rig.views.levelChanges, 3);
}

TEST_F(DockCopyTest, HandlersDoNothingOnceTheControllerIsGone) {
    rig.addScreens(2);
    rig.putDock(DockScreenDesk::kMain);
    auto controller = std::make_unique<DockMirrorController>(rig.collaborators());
    controller->setBehavior(DockMirrorBehavior::behindWindows);
    controller->setActive(true);
    rig.time.settle();
    const DockCopyHandlers handlers = rig.views.handlers;
    const DockTileSpec notes = tile("Notes", *controller);
    ASSERT_EQ(notes.bundleID, "com.apple.Notes");
    const std::vector<std::string> requests = rig.files.requests();
    // A movement whose turn comes after the controller went.
    rig.desktop.pointer.moveTo({960, 0});
    controller.reset();
    rig.desktop.pointer.moveTo({960, 1});

    handlers.tap(notes);
    EXPECT_TRUE(handlers.menu(notes).empty());
    handlers.hoverChanged(1, true);
    handlers.menuLifecycle.menuWillOpen();
    handlers.menuLifecycle.menuDidClose();
    rig.time.settle();
    EXPECT_EQ(rig.files.requests(), requests);
    EXPECT_EQ(rig.views.levelChanges, 0);
}

}  // namespace
}  // namespace orv
