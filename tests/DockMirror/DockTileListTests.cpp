#include "DockMirror/DockTileList.hpp"
#include "DockEntryFixtures.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace dock_fixtures;

std::vector<std::string> ids(const std::vector<DockTileSpec>& tiles) {
    std::vector<std::string> result;
    for (const DockTileSpec& tile : tiles) {
        result.push_back(tile.id);
    }
    return result;
}

const DockTileSpec& tileWithID(const std::vector<DockTileSpec>& tiles, const std::string& id) {
    for (const DockTileSpec& tile : tiles) {
        if (tile.id == id) {
            return tile;
        }
    }
    throw std::runtime_error("no tile " + id);
}

RunningAppInfo running(std::optional<std::string> bundleID, std::optional<std::string> path, std::int32_t pid,
                       std::string name = "Running") {
    return RunningAppInfo{std::move(bundleID), path ? std::optional<std::filesystem::path>(*path) : std::nullopt,
                          std::move(name), pid};
}

TEST(DockTileList, OrderAndIdentifiersFromPreferenceFixtures) {
    struct Case {
        const char* name;
        std::vector<DockEntry> apps;
        std::vector<DockEntry> others;
        std::vector<RunningAppInfo> runningApps;
        bool includeFinder;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"empty Dock, no Finder", {}, {}, {}, false, {"sep", "trash"}},
        {"Finder first, pins numbered by the tiles before them",
         {app("Mail", "com.apple.mail"), app("Notes", "com.apple.Notes")},
         {},
         {},
         true,
         {"app:finder", "app:1", "app:2", "sep", "trash"}},
        {"a spacer takes no number",
         {app("Mail", "com.apple.mail"), spacer(), app("Notes", "com.apple.Notes")},
         {},
         {},
         true,
         {"app:finder", "app:1", "app:2", "sep", "trash"}},
        {"the Finder's own pin adds nothing",
         {app("Finder", "com.apple.finder"), app("Mail", "com.apple.mail")},
         {},
         {},
         true,
         {"app:finder", "app:1", "sep", "trash"}},
        {"the same application pinned twice, letter case aside",
         {app("Mail", "com.apple.mail"), app("Mail", "COM.APPLE.MAIL")},
         {},
         {},
         false,
         {"app:0", "sep", "trash"}},
        {"running applications no pin claims follow the pins, one tile per process",
         {app("Mail", "com.apple.mail")},
         {},
         {running("com.example.editor", "/Applications/Editor.app", 700),
          running("com.example.editor", "/Applications/Editor.app", 701), running("com.apple.mail", std::nullopt, 702)},
         true,
         {"app:finder", "app:1", "run:700", "run:701", "sep", "trash"}},
        {"others counted over every entry, unusable ones included",
         {},
         {fileTile("file:///Users/ann/Downloads/", "Downloads"), urlTile(), fileTile("/Users/ann/Documents")},
         {},
         false,
         {"sep", "other:0", "other:2", "trash"}},
        {"an entry with neither URL nor bundle identifier is skipped",
         {DockEntry{{"tile-data", DockEntry{{"file-label", "Nothing"}}}}, DockEntry{{"tile-type", "file-tile"}}},
         {},
         {},
         false,
         {"sep", "trash"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(buildDockTiles(c.apps, c.others, c.runningApps, c.includeFinder)), c.expected) << c.name;
    }
}

TEST(DockTileList, TileFieldsOfEachKind) {
    const std::vector<DockTileSpec> tiles =
        buildDockTiles({app("Mail", "com.apple.mail"), fileTile("file:///Applications/Calculator.app/")},
                       {fileTile("file:///Users/ann/Downloads/"), fileTile("file:///Users/ann/Projects/", "Work")},
                       {running("com.apple.mail", "/Applications/Mail.app", 610),
                        running("com.example.editor", "/Applications/Editor.app", 700, "Editor")},
                       true);

    EXPECT_EQ(tileWithID(tiles, "app:finder"),
              (DockTileSpec{"app:finder", DockTileKind::app, "Finder",
                            std::filesystem::path("/System/Library/CoreServices/Finder.app"), "com.apple.finder", true,
                            std::nullopt, true}));
    EXPECT_EQ(tileWithID(tiles, "app:1"),
              (DockTileSpec{"app:1", DockTileKind::app, "Mail", std::filesystem::path("/Applications/Mail.app"),
                            "com.apple.mail", true, 610, true}));
    // Without a label the name is the file's, without its extension.
    EXPECT_EQ(tileWithID(tiles, "app:2"), (DockTileSpec{"app:2", DockTileKind::app, "Calculator",
                                                        std::filesystem::path("/Applications/Calculator.app"),
                                                        std::nullopt, false, std::nullopt, true}));
    EXPECT_EQ(tileWithID(tiles, "run:700"),
              (DockTileSpec{"run:700", DockTileKind::app, "Editor", std::filesystem::path("/Applications/Editor.app"),
                            "com.example.editor", true, 700, false}));
    EXPECT_EQ(tileWithID(tiles, "sep"), (DockTileSpec{"sep", DockTileKind::separator, ""}));
    EXPECT_EQ(tileWithID(tiles, "other:0"),
              (DockTileSpec{"other:0", DockTileKind::folder, "Downloads", std::filesystem::path("/Users/ann/Downloads"),
                            std::nullopt, false, std::nullopt, true}));
    EXPECT_EQ(tileWithID(tiles, "other:1").label, "Work");
    EXPECT_EQ(tileWithID(tiles, "trash"), (DockTileSpec{"trash", DockTileKind::trash, "Trash"}));
}

TEST(DockTileList, RunningApplicationsFindTheirPins) {
    struct Case {
        const char* name;
        DockEntry pin;
        RunningAppInfo app;
        bool claimed;
    };
    const Case cases[] = {
        {"bundle identifier, letter case aside", app("Mail", "com.apple.mail"),
         running("COM.Apple.Mail", std::nullopt, 610), true},
        {"a pin without bundle identifier by path, letter case aside", fileTile("file:///Applications/Editor.app/"),
         running(std::nullopt, "/applications/EDITOR.app", 610), true},
        {"a pin with a bundle identifier is not found by path alone", app("Editor", "com.example.editor"),
         running(std::nullopt, "/Applications/Editor.app", 610), false},
        {"another bundle identifier at the same path falls back to the path",
         fileTile("file:///Applications/Editor.app/"), running("com.example.other", "/Applications/Editor.app", 610),
         true},
    };
    for (const Case& c : cases) {
        const std::vector<DockTileSpec> tiles = buildDockTiles({c.pin}, {}, {c.app}, false);
        EXPECT_EQ(tiles[0].isRunning, c.claimed) << c.name;
        EXPECT_EQ(tiles[0].pid, c.claimed ? std::optional<std::int32_t>(610) : std::nullopt) << c.name;
        EXPECT_EQ(tiles.size(), c.claimed ? 3U : 4U) << c.name;
    }
}

TEST(DockTileList, LaterProcessOfAPinnedApplicationGivesItsPid) {
    const std::vector<DockTileSpec> tiles = buildDockTiles(
        {app("Mail", "com.apple.mail")}, {},
        {running("com.apple.mail", std::nullopt, 610), running("com.apple.mail", std::nullopt, 611)}, false);
    EXPECT_EQ(tiles[0].pid, 611);
    EXPECT_EQ(ids(tiles), (std::vector<std::string>{"app:0", "sep", "trash"}));
}

}  // namespace
}  // namespace orv
