#include "DockMirror/DockEntries.hpp"
#include "DockEntryFixtures.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace dock_fixtures;
using std::filesystem::path;
using namespace std::string_literals;

TEST(DockEntries, FileDataURLReadsURLsAndPlainPaths) {
    struct Case {
        PropertyListValue fileData;
        std::optional<path> expected;
    };
    const Case cases[] = {
        {DockEntry{{"_CFURLString", "file:///Applications/Safari.app/"}}, path("/Applications/Safari.app")},
        {DockEntry{{"_CFURLString", "file://localhost/Users/ann/My%20Notes/"}}, path("/Users/ann/My Notes")},
        {DockEntry{{"_CFURLString", "/Applications/Safari.app"}, {"_CFURLStringType", 0}},
         path("/Applications/Safari.app")},
        {DockEntry{{"_CFURLString", "file:///Users/ann/./Documents/../Downloads/"}}, path("/Users/ann/Downloads")},
        // A broken escape is no URL, so the text is the path.
        {DockEntry{{"_CFURLString", "/Users/ann/100%"}}, path("/Users/ann/100%")},
        {DockEntry{{"_CFURLString", ""}}, std::nullopt},
        // A NUL names no file.
        {DockEntry{{"_CFURLString", "file:///Applications/Safari.app%00/../../etc"}}, std::nullopt},
        {DockEntry{{"_CFURLString", "file:///Applications/%00"}}, std::nullopt},
        {DockEntry{{"_CFURLString", "/Applications/Safari.app\0.x"s}}, std::nullopt},
        {DockEntry{{"_CFURLString", 42}}, std::nullopt},
        {DockEntry{}, std::nullopt},
        {PropertyListValue("file:///Applications/Safari.app/"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileDataURL(&c.fileData), c.expected);
    }
    EXPECT_EQ(fileDataURL(nullptr), std::nullopt);
}

TEST(DockEntries, TileKeysPreferTheBundleIdentifierAndIgnoreCase) {
    EXPECT_EQ(dockTileKey("Com.Apple.Mail", path("/Applications/Mail.app")), "b:com.apple.mail");
    EXPECT_EQ(dockTileKey("", path("/Applications/X/../Mail.app/")), "u:/applications/mail.app");
    EXPECT_EQ(dockTileKey(std::nullopt, std::nullopt), std::nullopt);
}

TEST(DockEntries, EntryMatching) {
    struct Case {
        const char* name;
        DockEntry entry;
        std::optional<path> url;
        std::optional<std::string> bundleID;
        bool matches;
    };
    const Case cases[] = {
        {"bundle identifier, letter case aside", app("Mail", "com.apple.mail"), std::nullopt, "COM.APPLE.MAIL", true},
        {"same standardized path", fileTile("file:///Applications/Mail.app/"), path("/Applications/./Mail.app"),
         std::nullopt, true},
        {"another bundle identifier but the same path", app("Mail", "com.apple.mail"), path("/Applications/Mail.app"),
         "com.example.mail", true},
        {"paths differing in letter case", fileTile("file:///Applications/Mail.app/"), path("/applications/mail.app"),
         std::nullopt, false},
        {"an empty bundle identifier matches nothing by itself", app("Mail", "com.apple.mail"), std::nullopt, "",
         false},
        {"no tile-data", DockEntry{{"tile-type", "file-tile"}}, path("/Applications/Mail.app"), "com.apple.mail",
         false},
        {"tile-data that is no dictionary", DockEntry{{"tile-data", "Mail"}}, path("/Applications/Mail.app"),
         "com.apple.mail", false},
        {"a spacer", spacer(), path("/Applications/Mail.app"), "com.apple.mail", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dockEntryMatches(c.entry, c.url, c.bundleID), c.matches) << c.name;
    }
}

TEST(DockEntries, RemovingTakesOutOnlyTheFirstMatchAndKeepsWhatItCannotRead) {
    const PropertyListValue::Array items{app("Mail", "com.apple.mail"), PropertyListValue("not an entry"), spacer(),
                                         app("Mail", "com.apple.mail")};

    const std::optional<PropertyListValue::Array> removed = removingDockEntry(items, std::nullopt, "com.apple.mail");
    EXPECT_EQ(removed,
              (PropertyListValue::Array{PropertyListValue("not an entry"), spacer(), app("Mail", "com.apple.mail")}));
    EXPECT_EQ(removingDockEntry(items, path("/Applications/Notes.app"), "com.apple.Notes"), std::nullopt);
    EXPECT_EQ(removingDockEntry({}, path("/Applications/Mail.app"), "com.apple.mail"), std::nullopt);
}

TEST(DockEntries, MadeEntriesHaveTheDocksLayoutAndReadBack) {
    const DockEntry entry = makePersistentAppEntry(path("/Applications/Text Edit.app"), "Text Edit", "com.example.te");
    const DockEntry expected{
        {"tile-data", DockEntry{{"file-data", DockEntry{{"_CFURLString", "file:///Applications/Text%20Edit.app"},
                                                        {"_CFURLStringType", 15}}},
                                {"file-label", "Text Edit"},
                                {"file-type", 41},
                                {"bundle-identifier", "com.example.te"}}},
        {"tile-type", "file-tile"}};
    EXPECT_EQ(entry, expected);
    EXPECT_TRUE(dockEntryMatches(entry, path("/Applications/Text Edit.app"), std::nullopt));

    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const DockEntry withoutBundle = makePersistentAppEntry(path("/Applications/Tool.app"), "Tool", none);
        EXPECT_FALSE(dockTileData(withoutBundle)->contains("bundle-identifier"));
    }
}

}  // namespace
}  // namespace orv
