#include "DockDesk.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Entry = DockContextMenuEntry;

TEST(DockTileActions, MoveToTrashTakesThePinOutOnlyOnceTheFileIsInTheTrash) {
    DockDesk desk;
    const ProcessId notes = desk.start("com.apple.Notes", "Notes").processIdentifier;
    desk.alerts.answers = {true};

    ASSERT_TRUE(desk.choose(*desk.tile("Notes"), Entry::moveToTrash));
    EXPECT_EQ(desk.alerts.shown.at(0),
              (DockAlert{"Move \u201CNotes\u201D to the Trash?",
                         "The app will quit if it is running, and its file will move to the Trash. You can put it "
                         "back from the Trash.",
                         "Move to Trash", "Cancel"}));
    EXPECT_EQ(desk.applications.requests(), (std::vector<std::string>{"terminate " + std::to_string(notes)}));
    EXPECT_TRUE(desk.pins("com.apple.Notes"));

    desk.mainQueue.drain();
    EXPECT_TRUE(desk.desktop.files.items.contains(desk.desktop.files.trashFolder() / "Notes.app"));
    EXPECT_FALSE(desk.pins("com.apple.Notes"));
    EXPECT_EQ(desk.desktop.dock.events.back().substr(0, 8), "launched");
}

TEST(DockTileActions, AFailedMoveToTrashLeavesTheDockAsItWas) {
    DockDesk desk;
    LogCapture log;
    desk.desktop.files.refusesMovesToTrash = true;
    desk.alerts.answers = {true};
    const PropertyListValue::Array before = desk.stored(kPersistentAppsKey);

    ASSERT_TRUE(desk.choose(*desk.tile("Notes"), Entry::moveToTrash));
    desk.mainQueue.drain();

    EXPECT_EQ(desk.stored(kPersistentAppsKey), before);
    EXPECT_EQ(desk.desktop.dock.events.size(), 1U);
    EXPECT_TRUE(
        log.contains("dock-mirror: move to trash failed /Applications/Notes.app: The item could not be moved "
                     "to the Trash."));
}

TEST(DockTileActions, CancelledAlertsChangeNothing) {
    DockDesk desk;
    desk.desktop.files.items[desk.desktop.files.trashFolder() / "old.txt"] = SimFileItem{};
    desk.alerts.answers = {false, false};

    ASSERT_TRUE(desk.choose(*desk.tile("Notes"), Entry::moveToTrash));
    ASSERT_TRUE(desk.choose(*desk.tile("Trash"), Entry::emptyTrash));
    desk.mainQueue.drain();

    EXPECT_EQ(desk.alerts.shown.size(), 2U);
    EXPECT_EQ(desk.alerts.shown[1], (DockAlert{"Are you sure you want to permanently erase the items in the Trash?",
                                               "You can't undo this action.", "Empty Trash", "Cancel"}));
    EXPECT_TRUE(desk.files.requests().empty());
    EXPECT_TRUE(desk.pins("com.apple.Notes"));
    EXPECT_EQ(desk.desktop.files.count(desk.desktop.files.trashFolder()), 1U);
}

TEST(DockTileActions, EmptyTrashErasesItOrLogsWhy) {
    DockDesk desk;
    LogCapture log;
    const std::filesystem::path trash = desk.desktop.files.trashFolder();
    desk.desktop.files.items[trash / "old.txt"] = SimFileItem{};
    desk.alerts.answers = {true, true};

    desk.desktop.files.refusesEmptyingTrash = true;
    desk.actions.emptyTrash();
    EXPECT_EQ(desk.desktop.files.count(trash), 1U);
    EXPECT_TRUE(log.contains("dock-mirror: empty trash failed The Trash could not be emptied."));

    desk.desktop.files.refusesEmptyingTrash = false;
    desk.actions.emptyTrash();
    EXPECT_EQ(desk.desktop.files.count(trash), 0U);
}

TEST(DockTileActions, ClicksOpenWhatEachTileStandsFor) {
    DockDesk desk;
    LogCapture log;
    SimApplication& mail = desk.start("com.apple.mail", "Mail");
    mail.hidden = true;
    const ProcessId mailProcess = mail.processIdentifier;

    desk.actions.openTile(*desk.tile("Mail"));
    desk.mainQueue.drain();
    // A running application with a bundle opens at it, which brings it forward; no activation by process alone.
    EXPECT_EQ(desk.files.requests(), (std::vector<std::string>{"openApplication /Applications/Mail.app"}));
    EXPECT_EQ(desk.applications.requests(), (std::vector<std::string>{"unhide " + std::to_string(mailProcess),
                                                                      "activate " + std::to_string(mailProcess)}));

    desk.actions.openTile(*desk.tile("Downloads"));
    desk.actions.openTile(*desk.tile("Trash"));
    desk.actions.openTile(*desk.tile(""));
    EXPECT_EQ(desk.workspace.openedUrls(),
              (std::vector<std::string>{"file:///Users/user/Downloads", "file:///Users/user/.Trash"}));

    // A pinned application whose file moved opens through its bundle identifier; an unknown one logs.
    desk.desktop.files.items.erase("/Applications/Notes.app");
    desk.desktop.files.addApplication("/Applications/Tools/Notes.app", "com.apple.Notes");
    desk.actions.openTile(*desk.tile("Notes"));
    EXPECT_EQ(desk.files.requests().back(), "openApplication /Applications/Tools/Notes.app");
    desk.actions.openTile(DockTileSpec{.id = "app:7", .label = "Gone", .bundleID = "com.example.gone"});
    desk.actions.openTile(DockTileSpec{.id = "app:8", .label = "Nameless"});
    EXPECT_TRUE(log.contains("dock-mirror: no app found for bundleID com.example.gone"));
    EXPECT_TRUE(log.contains("dock-mirror: no fallback target for Nameless"));
}

TEST(DockTileActions, AFailedActivationFallsBackToTheBundleIdentifier) {
    DockDesk desk;
    LogCapture log;
    SimApplication& helper = desk.desktop.applications.activate("com.example.helper");
    helper.refusesActivation = true;
    desk.desktop.files.addApplication("/Applications/Helper.app", "com.example.helper");

    desk.actions.openTile(DockTileSpec{.id = "run:1",
                                       .label = "Helper",
                                       .bundleID = "com.example.helper",
                                       .isRunning = true,
                                       .pid = helper.processIdentifier});
    EXPECT_TRUE(log.contains("dock-mirror: activation failed for pid " + std::to_string(helper.processIdentifier) +
                             "; falling back"));
    EXPECT_EQ(desk.files.requests(), (std::vector<std::string>{"openApplication /Applications/Helper.app"}));
}

TEST(DockTileActions, AFailedOpenOpensTheFileInstead) {
    DockDesk desk;
    LogCapture log;
    desk.desktop.files.items["/Applications/Broken.app"] = SimFileItem{true, "application", std::nullopt};
    desk.actions.openApplication("/Applications/Broken.app");
    desk.mainQueue.drain();
    EXPECT_TRUE(log.contains("dock-mirror: open failed /Applications/Broken.app: The application cannot be opened."));
    EXPECT_EQ(desk.workspace.openedUrls(), (std::vector<std::string>{"file:///Applications/Broken.app"}));
}

TEST(DockTileActions, MenuOfARunningApplicationActsOnItsProcess) {
    DockDesk desk;
    const ProcessId mail = desk.start("com.apple.mail", "Mail").processIdentifier;
    const std::vector<DockMenuItem> menu = desk.actions.buildContextMenu(*desk.tile("Mail"));

    std::vector<std::string> titles;
    for (const DockMenuItem& item : menu) {
        titles.push_back(item.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Show in Finder", "", "Remove from Dock", "Move to Trash", "", "Hide",
                                                "Quit", "Force Quit"}));
    EXPECT_TRUE(menu.back().isOptionAlternate);
    EXPECT_FALSE(menu[1].target);

    menu[0].target->run();
    EXPECT_EQ(desk.workspace.revealedItems(), (std::vector<std::filesystem::path>{"/Applications/Mail.app"}));
    menu[5].target->run();
    menu.back().target->run();
    EXPECT_EQ(desk.applications.requests(),
              (std::vector<std::string>{"hide " + std::to_string(mail), "forceTerminate " + std::to_string(mail)}));
}

TEST(DockTileActions, MenuItemsOutlivingTheActionsDoNothing) {
    DockDesk desk;
    desk.start("com.apple.calculator", "Calculator");
    const DockTileSpec calculator = *desk.tile("Calculator");
    std::vector<DockMenuItem> menu;
    {
        DockTileActions shortLived{
            {desk.dockDomain, desk.applications, desk.files, desk.files, desk.workspace, desk.alerts, desk.texts}};
        menu = shortLived.buildContextMenu(calculator);
    }
    for (const DockMenuItem& item : menu) {
        if (item.target) {
            item.target->run();
        }
    }
    EXPECT_TRUE(desk.applications.requests().empty());
    EXPECT_EQ(desk.desktop.dock.events.size(), 1U);
}

TEST(DockTileActions, RunningApplicationOfATile) {
    DockDesk desk;
    SimApplication& agentApplication = desk.desktop.applications.activate("com.example.agent");
    agentApplication.regularActivationPolicy = false;
    const ProcessId agent = agentApplication.processIdentifier;
    const ProcessId mail = desk.start("com.apple.mail", "Mail").processIdentifier;

    // A stale process identifier still finds a newer process of the application.
    const DockTileSpec stale{.id = "app:1", .bundleID = "com.apple.mail", .pid = 9999};
    EXPECT_EQ(desk.actions.runningApplication(stale)->processIdentifier, mail);
    // Only a regular application stands behind a tile found by bundle identifier.
    EXPECT_EQ(desk.actions.runningApplication(DockTileSpec{.id = "app:2", .bundleID = "com.example.agent"}),
              std::nullopt);
    EXPECT_EQ(desk.actions.runningApplication(DockTileSpec{.id = "app:3", .pid = agent})->processIdentifier, agent);
}

}  // namespace
}  // namespace orv
