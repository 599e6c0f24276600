#include "DockMirror/DockContextMenu.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Entry = DockContextMenuEntry;

DockTileSpec appTile(bool pinned, std::optional<std::string> bundleID = "com.example.editor") {
    return DockTileSpec{.id = "app:1",
                        .kind = DockTileKind::app,
                        .label = "Editor",
                        .bundleID = std::move(bundleID),
                        .isPinned = pinned};
}

// Every combination of the four flags of an ordinary application, and the Finder's.
TEST(DockContextMenu, ApplicationEntriesForEveryCombinationOfFlags) {
    struct Case {
        bool pinned;
        bool running;
        bool hidden;
        bool hasURL;
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {false, false, false, false, {Entry::open}},
        {false, false, false, true, {Entry::open, Entry::showInFinder, Entry::divider, Entry::moveToTrash}},
        {false, true, false, false, {Entry::hide, Entry::quit}},
        {false, true, true, false, {Entry::unhide, Entry::quit}},
        {false,
         true,
         false,
         true,
         {Entry::showInFinder, Entry::divider, Entry::keepInDock, Entry::moveToTrash, Entry::divider, Entry::hide,
          Entry::quit}},
        {false,
         true,
         true,
         true,
         {Entry::showInFinder, Entry::divider, Entry::keepInDock, Entry::moveToTrash, Entry::divider, Entry::unhide,
          Entry::quit}},
        {true, false, false, false, {Entry::open, Entry::divider, Entry::removeFromDock}},
        {true,
         false,
         false,
         true,
         {Entry::open, Entry::showInFinder, Entry::divider, Entry::removeFromDock, Entry::moveToTrash}},
        {true, true, false, false, {Entry::removeFromDock, Entry::divider, Entry::hide, Entry::quit}},
        {true, true, true, false, {Entry::removeFromDock, Entry::divider, Entry::unhide, Entry::quit}},
        {true,
         true,
         false,
         true,
         {Entry::showInFinder, Entry::divider, Entry::removeFromDock, Entry::moveToTrash, Entry::divider, Entry::hide,
          Entry::quit}},
        {true,
         true,
         true,
         true,
         {Entry::showInFinder, Entry::divider, Entry::removeFromDock, Entry::moveToTrash, Entry::divider, Entry::unhide,
          Entry::quit}},
    };
    for (const Case& c : cases) {
        // The hidden flag means nothing for an application that does not run.
        for (const bool hidden : c.running ? std::vector<bool>{c.hidden} : std::vector<bool>{false, true}) {
            EXPECT_EQ(contextMenuEntries(appTile(c.pinned), c.running, hidden, c.hasURL), c.expected)
                << "pinned " << c.pinned << " running " << c.running << " hidden " << hidden << " url " << c.hasURL;
        }
    }
}

TEST(DockContextMenu, TheFinderHasNoDockPartAndNoQuitInAnyLetterCase) {
    for (const char* bundleID : {"com.apple.finder", "COM.APPLE.FINDER"}) {
        const DockTileSpec finder = appTile(true, bundleID);
        EXPECT_EQ(contextMenuEntries(finder, true, false, true),
                  (std::vector<Entry>{Entry::showInFinder, Entry::divider, Entry::hide}));
        EXPECT_EQ(contextMenuEntries(finder, true, true, false), (std::vector<Entry>{Entry::unhide}));
        EXPECT_EQ(contextMenuEntries(finder, false, false, false), (std::vector<Entry>{Entry::open}));
    }
    EXPECT_FALSE(isFinderTile(appTile(true, std::nullopt)));
}

TEST(DockContextMenu, FolderTrashAndSeparatorEntries) {
    DockTileSpec folder{.id = "other:0", .kind = DockTileKind::folder, .label = "Downloads", .isPinned = true};
    EXPECT_EQ(tileMenuEntries(folder, false, false, true),
              (std::vector<Entry>{Entry::open, Entry::showInFinder, Entry::divider, Entry::removeFromDock}));
    EXPECT_EQ(tileMenuEntries(folder, false, false, false),
              (std::vector<Entry>{Entry::open, Entry::divider, Entry::removeFromDock}));
    folder.isPinned = false;
    EXPECT_EQ(tileMenuEntries(folder, false, false, false), (std::vector<Entry>{Entry::open}));

    EXPECT_EQ(tileMenuEntries(DockTileSpec{.id = "trash", .kind = DockTileKind::trash}, false, false, false),
              (std::vector<Entry>{Entry::open, Entry::divider, Entry::emptyTrash}));
    EXPECT_TRUE(
        tileMenuEntries(DockTileSpec{.id = "sep", .kind = DockTileKind::separator}, false, false, false).empty());
}

}  // namespace
}  // namespace orv
