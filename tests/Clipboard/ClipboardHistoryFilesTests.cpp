#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Clipboard/ClipboardHistoryJson.hpp"
#include "ClipboardHistoryFixtures.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

const Uuid kOrphan = *Uuid::parse("11111111-1111-4111-8111-111111111111");

// 2026-12-13 01:02:03 UTC
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1797123723));
}

// A file's time is kept only to the file system's tick: a payload written just after the history file may carry
// the same time, and so count as one the history might have named. A history written a minute earlier leaves
// no doubt which payloads came after it.
void writeHistoryAMinuteAgo(const std::filesystem::path& file, const std::string& contents) {
    writeBytes(file, contents);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::minutes(1));
}

class ClipboardHistoryFilesTest : public ::testing::Test {
protected:
    std::filesystem::path base() const { return temporary_.path() / "orvelandis"; }
    ClipboardHistoryPersistence persistence() const {
        return *resolveHistoryLocations(base() / "clipboard-history.json");
    }
    ClipboardHistoryFiles files() const { return ClipboardHistoryFiles(persistence(), fixedNow); }
    std::string metadata() const { return readBytes(persistence().metadataFile); }
    std::filesystem::path payloadPath(const Uuid& id) const { return payloadFile(persistence(), id); }

    void writePayloadFileNamed(const std::string& name) const {
        std::filesystem::create_directories(persistence().payloadsDirectory);
        writeBytes(persistence().payloadsDirectory / name, "kept");
    }

    TemporaryFolder temporary_;
};

TEST_F(ClipboardHistoryFilesTest, SavedHistoryLoadsBackWithPayloadsInTheirOwnPrivateFiles) {
    const ClipboardHistoryItem full = fullHistoryItem();
    const ClipboardHistoryItem bare = bareHistoryItem();
    ClipboardHistoryFiles writer = files();
    ASSERT_TRUE(
        writer.writeArchives(snapshotOf({full, bare}), {{full.payloadID, full.pasteboardItems}, {bare.payloadID, {}}}));

    EXPECT_EQ(permissionsOf(base()), 0700u);
    EXPECT_EQ(permissionsOf(persistence().payloadsDirectory), 0700u);
    EXPECT_EQ(permissionsOf(persistence().metadataFile), 0600u);
    EXPECT_EQ(namesIn(persistence().payloadsDirectory),
              (std::set<std::string>{"6BA7B810-9DAD-11D1-80B4-00C04FD430C8.json"}));
    EXPECT_EQ(permissionsOf(payloadPath(full.payloadID)), 0600u);
    EXPECT_EQ(metadata().find("pasteboardItems"), std::string::npos);

    ClipboardHistoryFiles reader = files();
    EXPECT_EQ(reader.loadHistory().items, (std::vector<ClipboardHistoryItem>{withoutPayload(full), bare}));
    EXPECT_EQ(reader.loadPayload(full.payloadID), full.pasteboardItems);
    EXPECT_TRUE(reader.loadPayload(bare.payloadID).empty());
}

TEST_F(ClipboardHistoryFilesTest, OlderBareListWithInlinePayloadsLoads) {
    std::filesystem::create_directories(base());
    const ClipboardHistoryItem full = fullHistoryItem();
    WrittenJson item = encodeClipboardHistoryItem(full);
    for (const ClipboardHistoryStoredPasteboardItem& stored : full.pasteboardItems) {
        item["pasteboardItems"].push_back(encodeStoredPasteboardItem(stored));
    }
    writeBytes(persistence().metadataFile, WrittenJson::array({item}).dump());

    EXPECT_EQ(files().loadHistory().items, std::vector<ClipboardHistoryItem>{full});
}

TEST_F(ClipboardHistoryFilesTest, CleanUpDeletesOnlyUnreferencedPayloadFilesNamedByAnIdentifier) {
    const ClipboardHistoryItem bare = bareHistoryItem();
    for (const char* name : {"notes.txt", "abc.json", "00000000-0000-4000-8000-000000000002.json",
                             "11111111-1111-4111-8111-111111111111.json", "11111111-1111-4111-8111-111111111111.txt"}) {
        writePayloadFileNamed(name);
    }
    ClipboardHistoryFiles writer = files();
    ASSERT_TRUE(writer.loadHistory().items.empty());
    ASSERT_TRUE(writer.writeArchives(snapshotOf({bare}), {}));

    EXPECT_EQ(namesIn(persistence().payloadsDirectory),
              (std::set<std::string>{"notes.txt", "abc.json", "00000000-0000-4000-8000-000000000002.json",
                                     "11111111-1111-4111-8111-111111111111.txt"}));

    ASSERT_TRUE(writer.writeArchives(snapshotOf({}), {}));
    EXPECT_EQ(metadata(), R"({"version":1,"items":[]})");
    EXPECT_EQ(namesIn(persistence().payloadsDirectory),
              (std::set<std::string>{"notes.txt", "abc.json", "11111111-1111-4111-8111-111111111111.txt"}));
}

TEST_F(ClipboardHistoryFilesTest, UnreadableHistoryIsMovedAsideAndThePayloadsItNamesOutliveEveryLaterStart) {
    ClipboardHistoryItem named = bareHistoryItem();
    named.payloadID = kOrphan;
    const std::string item = encodeClipboardHistoryItem(named).dump();
    const Uuid unnamed = *Uuid::parse("22222222-2222-4222-8222-222222222222");
    const std::string unreadable[] = {
        item.substr(0, item.size() - 10),
        R"({"items":[)" + item + "]}",
        "\xFF\xFE" + item,
    };
    for (const std::string& contents : unreadable) {
        TemporaryFolder folder;
        const ClipboardHistoryPersistence where = *resolveHistoryLocations(folder.path() / "clipboard-history.json");
        writeHistoryAMinuteAgo(where.metadataFile, contents);
        std::filesystem::create_directories(where.payloadsDirectory);
        writeBytes(payloadFile(where, kOrphan), "payload of a kept-aside item");
        writeBytes(payloadFile(where, unnamed), "payload no file names");
        LogCapture capture;
        ClipboardHistoryFiles history(where, fixedNow);

        EXPECT_TRUE(history.loadHistory().items.empty()) << contents;
        const std::filesystem::path aside = folder.path() / "clipboard-history.json.unreadable-20261213T010203Z";
        EXPECT_EQ(readBytes(aside), contents);
        EXPECT_TRUE(capture.contains("clipboard-history.json.unreadable-20261213T010203Z")) << contents;
        EXPECT_TRUE(capture.contains("does not decode")) << contents;

        ASSERT_TRUE(history.writeArchives(snapshotOf({}), {})) << contents;
        EXPECT_EQ(readBytes(where.metadataFile), R"({"version":1,"items":[]})");
        EXPECT_EQ(readBytes(aside), contents);
        EXPECT_FALSE(std::filesystem::exists(payloadFile(where, unnamed))) << contents;

        ClipboardHistoryFiles nextStart(where, fixedNow);
        EXPECT_TRUE(nextStart.loadHistory().items.empty()) << contents;
        ASSERT_TRUE(nextStart.writeArchives(snapshotOf({}), {})) << contents;
        EXPECT_EQ(readBytes(payloadFile(where, kOrphan)), "payload of a kept-aside item") << contents;
    }
}

TEST_F(ClipboardHistoryFilesTest, AnItemThatDoesNotDecodeIsLeftOutAndOnlyItsPayloadIsKeptForIt) {
    ClipboardHistoryItem good = bareHistoryItem();
    ClipboardHistoryItem removedLater = bareHistoryItem();
    removedLater.id = Uuid::random();
    removedLater.payloadID = Uuid::random();
    WrittenJson bad = encodeClipboardHistoryItem(fullHistoryItem());
    bad["byteCount"] = "29";
    const std::string contents =
        WrittenJson{{"version", 1},
                    {"items", {encodeClipboardHistoryItem(good), bad, encodeClipboardHistoryItem(removedLater)}}}
            .dump();
    std::filesystem::create_directories(persistence().payloadsDirectory);
    writeHistoryAMinuteAgo(persistence().metadataFile, contents);
    for (const Uuid& id : {good.payloadID, fullHistoryItem().payloadID, removedLater.payloadID}) {
        writeBytes(payloadPath(id), "payload");
    }
    LogCapture capture;
    ClipboardHistoryFiles history = files();

    const LoadedClipboardHistory loaded = history.loadHistory();
    EXPECT_EQ(loaded.items, (std::vector{good, removedLater}));
    EXPECT_TRUE(loaded.droppedItems);
    EXPECT_EQ(readBytes(persistence().metadataFile), contents) << "left as it was until the next save";
    EXPECT_EQ(readBytes(base() / "clipboard-history.json.unreadable-20261213T010203Z"), contents);
    EXPECT_TRUE(capture.contains("holds 1 items that do not decode"));

    ASSERT_TRUE(history.writeArchives(snapshotOf({good}), {}));
    EXPECT_TRUE(std::filesystem::exists(payloadPath(fullHistoryItem().payloadID)));
    EXPECT_FALSE(std::filesystem::exists(payloadPath(removedLater.payloadID)))
        << "an item that was read lives on in the history, not in the copy kept aside";

    ClipboardHistoryFiles nextStart = files();
    EXPECT_EQ(nextStart.loadHistory().items, std::vector{good});
    ASSERT_TRUE(nextStart.writeArchives(snapshotOf({}), {}));
    EXPECT_EQ(namesIn(persistence().payloadsDirectory),
              std::set<std::string>{fullHistoryItem().payloadID.string() + ".json"});
    EXPECT_EQ(std::ranges::count_if(namesIn(base()),
                                    [](const std::string& name) { return name.find(".unreadable-") != name.npos; }),
              1);
}

TEST_F(ClipboardHistoryFilesTest, PayloadsAreKeptWhileAKeptAsideFileCannotBeRead) {
    writePayloadFileNamed(kOrphan.string() + ".json");
    std::filesystem::create_directories(base() / "clipboard-history.json.unreadable-20260101T000000Z");

    ASSERT_TRUE(files().writeArchives(snapshotOf({}), {}));
    EXPECT_TRUE(std::filesystem::exists(payloadPath(kOrphan)));
}

TEST_F(ClipboardHistoryFilesTest, TemporaryFilesACrashLeftAreRemovedAtStartAndByEverySave) {
    const std::set<std::string> stale = {"clipboard-history.json.tmp-Ab12Cd",
                                         "clipboard-history-payloads/" + kOrphan.string() + ".json.tmp-x1Y2z3"};
    const std::set<std::string> others = {"notes.json.tmp-Ab12Cd", "clipboard-history.json.tmp-Ab12",
                                          "clipboard-history.json.bak",
                                          "clipboard-history-payloads/abc.json.tmp-x1Y2z3"};
    const auto leaveFiles = [&] {
        std::filesystem::create_directories(persistence().payloadsDirectory);
        for (const std::string& name : stale) {
            writeBytes(base() / name, "partial");
        }
        for (const std::string& name : others) {
            writeBytes(base() / name, "not ours");
        }
    };
    const auto existing = [&](const std::set<std::string>& names) {
        std::set<std::string> found;
        std::ranges::copy_if(names, std::inserter(found, found.end()),
                             [&](const std::string& name) { return std::filesystem::exists(base() / name); });
        return found;
    };

    leaveFiles();
    ClipboardHistoryFiles history = files();
    EXPECT_TRUE(history.loadHistory().items.empty());
    EXPECT_EQ(existing(stale), std::set<std::string>{}) << "at start";

    leaveFiles();
    ASSERT_TRUE(history.writeArchives(snapshotOf({}), {}));
    EXPECT_EQ(existing(stale), std::set<std::string>{}) << "when the history is cleared";
    EXPECT_EQ(existing(others), others);
}

TEST_F(ClipboardHistoryFilesTest, SecondUnreadableFileInTheSameSecondGetsItsOwnName) {
    std::filesystem::create_directories(base());
    writeBytes(persistence().metadataFile, "first");
    files().loadHistory();
    writeBytes(persistence().metadataFile, "second");
    files().loadHistory();
    EXPECT_EQ(readBytes(base() / "clipboard-history.json.unreadable-20261213T010203Z"), "first");
    EXPECT_EQ(readBytes(base() / "clipboard-history.json.unreadable-20261213T010203Z-1"), "second");
}

TEST_F(ClipboardHistoryFilesTest, PayloadThatCannotBeReadIsEmptyAndLeftAlone) {
    const Uuid id = bareHistoryItem().payloadID;
    EXPECT_TRUE(files().loadPayload(id).empty());
    for (const std::string& contents : {std::string("not json"), std::string(R"({"items":[]})"),
                                        std::string(R"({"version":1,"items":[{"types":[{"rawType":"t"}]}]})")}) {
        writePayloadFileNamed(id.string() + ".json");
        writeBytes(payloadPath(id), contents);
        EXPECT_TRUE(files().loadPayload(id).empty()) << contents;
        EXPECT_EQ(readBytes(payloadPath(id)), contents);
    }
}

TEST_F(ClipboardHistoryFilesTest, NothingIsWrittenWhenThePayloadsFolderCannotBeMade) {
    const ClipboardHistoryItem full = fullHistoryItem();
    std::filesystem::create_directories(base());
    writeBytes(persistence().payloadsDirectory, "a file in the folder's place");

    EXPECT_FALSE(files().writeArchives(snapshotOf({full}), {{full.payloadID, full.pasteboardItems}}));
    EXPECT_FALSE(std::filesystem::exists(persistence().metadataFile));
}

// Sets XDG_DATA_HOME for one test and puts the original back.
class HistoryLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("XDG_DATA_HOME")) {
            saved_ = value;
        }
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(HistoryLocationTest, HistoryLivesInTheDataFolder) {
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    const std::optional<ClipboardHistoryPersistence> where = resolveHistoryLocations();
    ASSERT_TRUE(where);
    EXPECT_EQ(where->metadataFile, "/xdg/data/orvelandis/clipboard-history.json");
    EXPECT_EQ(where->payloadsDirectory, "/xdg/data/orvelandis/clipboard-history-payloads");
    EXPECT_EQ(payloadFile(*where, *Uuid::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301")),
              "/xdg/data/orvelandis/clipboard-history-payloads/3F2504E0-4F89-11D3-9A0C-0305E82C3301.json");
}

}  // namespace
}  // namespace orv
