#include "DockDesk.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Entry = DockContextMenuEntry;

const PropertyListValue kForeignElement("an element no Dock wrote");

std::vector<std::string> labels(const std::vector<DockTileSpec>& tiles) {
    std::vector<std::string> result;
    for (const DockTileSpec& tile : tiles) {
        result.push_back(tile.label);
    }
    return result;
}

TEST(DockEditScenarios, TheUsualDockAsACopyShowsIt) {
    DockDesk desk;
    desk.start("com.apple.mail", "Mail");
    // Without a name of its own an application is named by its bundle identifier; the Dock itself, an agent, gets no
    // tile.
    desk.desktop.applications.activate("com.example.nameless");
    EXPECT_EQ(labels(desk.tiles()), (std::vector<std::string>{"Finder", "Mail", "Notes", "com.example.nameless", "",
                                                              "Downloads", "Trash"}));
    EXPECT_TRUE(desk.tile("Mail")->isRunning);
}

TEST(DockEditScenarios, KeepInDockAddsThePinAndTheRestartedDockShowsIt) {
    DockDesk desk;
    desk.start("com.apple.calculator", "Calculator");
    const DockTileSpec running = *desk.tile("Calculator");
    ASSERT_FALSE(running.isPinned);
    const ProcessId oldDock = desk.desktop.dock.processIdentifier(desk.desktop.applications);

    ASSERT_TRUE(desk.choose(running, Entry::keepInDock));

    const ProcessId newDock = desk.desktop.dock.processIdentifier(desk.desktop.applications);
    EXPECT_EQ(desk.desktop.dock.events, (std::vector<std::string>{"launched " + std::to_string(oldDock), "synchronize",
                                                                  "terminated " + std::to_string(oldDock),
                                                                  "launched " + std::to_string(newDock)}));
    EXPECT_TRUE(DockDesk::holds(desk.desktop.dock.shownApps, "com.apple.calculator"));
    const DockTileSpec pinned = *desk.tile("Calculator");
    EXPECT_TRUE(pinned.isPinned);
    EXPECT_TRUE(pinned.isRunning);
    EXPECT_EQ(pinned.url, std::filesystem::path("/Applications/Calculator.app"));
}

// Each edit goes through: the element no entry could be read from keeps its place, and so does every other item.
TEST(DockEditScenarios, AnElementThatIsNoEntrySurvivesEveryEdit) {
    DockDesk desk;
    const PropertyListValue::Array appsBefore = desk.stored(kPersistentAppsKey);
    const PropertyListValue::Array othersBefore = desk.stored(kPersistentOthersKey);
    desk.start("com.apple.calculator", "Calculator");

    ASSERT_TRUE(desk.choose(*desk.tile("Calculator"), Entry::keepInDock));
    PropertyListValue::Array apps = desk.stored(kPersistentAppsKey);
    ASSERT_EQ(apps.size(), appsBefore.size() + 1);
    EXPECT_TRUE(std::equal(appsBefore.begin(), appsBefore.end(), apps.begin()));

    ASSERT_TRUE(desk.choose(*desk.tile("Notes"), Entry::removeFromDock));
    apps = desk.stored(kPersistentAppsKey);
    EXPECT_FALSE(DockDesk::holds(apps, "com.apple.Notes"));
    EXPECT_EQ(std::ranges::count(apps, kForeignElement), 1);
    EXPECT_EQ(apps.size(), appsBefore.size());

    ASSERT_TRUE(desk.choose(*desk.tile("Downloads"), Entry::removeFromDock));
    const PropertyListValue::Array others = desk.stored(kPersistentOthersKey);
    EXPECT_EQ(others, PropertyListValue::Array(othersBefore.begin() + 1, othersBefore.end()));

    EXPECT_EQ(desk.desktop.dock.shownApps, desk.stored(kPersistentAppsKey));
    EXPECT_EQ(labels(desk.tiles()), (std::vector<std::string>{"Finder", "Mail", "Calculator", "", "Trash"}));
}

TEST(DockEditScenarios, RemoveFromDockTakesOutOnlyTheFirstPinOfTheApplication) {
    DockDesk desk;
    ASSERT_TRUE(desk.choose(*desk.tile("Mail"), Entry::removeFromDock));
    // The second, differently cased pin of Mail was merged into one tile and now stands on its own.
    EXPECT_TRUE(desk.pins("com.apple.mail"));
    ASSERT_TRUE(desk.tile("Mail"));
    EXPECT_TRUE(desk.tile("Mail")->isPinned);
}

TEST(DockEditScenarios, EditsThatChangeNothingWriteNothingAndLeaveTheDockRunning) {
    DockDesk desk;
    LogCapture log;
    const std::optional<std::uint64_t> changesBefore = desk.desktop.dock.preferences.changeCount();
    // Already pinned under a bundle identifier in another letter case.
    DockTileSpec mail = *desk.tile("Mail");
    mail.bundleID = "COM.apple.MAIL";
    desk.actions.keepInDock(mail);

    DockTileSpec gone{.id = "app:9",
                      .kind = DockTileKind::app,
                      .label = "Gone",
                      .url = std::filesystem::path("/Applications/Gone.app"),
                      .bundleID = "com.example.gone",
                      .isPinned = true};
    desk.actions.removeFromDock(gone);
    desk.actions.keepInDock(gone);

    EXPECT_EQ(desk.desktop.dock.events.size(), 1U);
    EXPECT_EQ(desk.desktop.dock.preferences.changeCount(), changesBefore);
    EXPECT_TRUE(log.contains("dock-mirror: remove-from-dock found no entry for Gone"));
    EXPECT_TRUE(log.contains("dock-mirror: keep-in-dock has no app URL for Gone"));
}

// A value that is no list at all reads as no pins; writing one pin over it would lose whatever it held.
TEST(DockEditScenarios, AnItemValueThatIsNoListRefusesTheEdit) {
    DockDesk desk;
    LogCapture log;
    desk.desktop.dock.preferences.set(kPersistentAppsKey, "damaged");
    desk.start("com.apple.calculator", "Calculator");
    const std::optional<DockTileSpec> calculator = desk.tile("Calculator");
    ASSERT_TRUE(calculator);

    desk.actions.keepInDock(*calculator);
    desk.actions.removeFromDock(*calculator);

    EXPECT_EQ(desk.desktop.dock.preferences.string(kPersistentAppsKey), "damaged");
    EXPECT_EQ(desk.desktop.dock.events.size(), 1U);
    EXPECT_TRUE(log.contains("dock-mirror: persistent-apps is not a list; leaving the Dock as it is for Calculator"));
}

TEST(DockEditScenarios, AClosedDomainEditsNothingAndARestartWithoutADockOnlySynchronizes) {
    DockDesk desk;
    desk.start("com.apple.calculator", "Calculator");
    const DockTileSpec calculator = *desk.tile("Calculator");
    desk.desktop.dock.domainOpens = false;
    desk.actions.keepInDock(calculator);
    EXPECT_EQ(desk.desktop.dock.events.size(), 1U);

    desk.desktop.dock.domainOpens = true;
    std::erase_if(desk.desktop.applications.running,
                  [](const SimApplication& application) { return application.bundleIdentifier == "com.apple.dock"; });
    desk.desktop.dock.events.clear();
    desk.actions.relaunchDock();
    EXPECT_EQ(desk.desktop.dock.events, (std::vector<std::string>{"synchronize"}));
}

}  // namespace
}  // namespace orv
