#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "ClipboardHistoryStoreFixture.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace orv {
namespace {

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        files.push_back(file.path().filename());
    }
    std::ranges::sort(files);
    return files;
}

// A file replaced whole is a new file, with an inode of its own; none when there is no file.
std::optional<ino_t> inodeOf(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? std::optional(status.st_ino) : std::nullopt;
}

// An entry as an older version stored it, its payload inline.
ClipboardHistoryItem legacyItem(const std::string& title, Date createdAt, const std::string& text) {
    ClipboardHistoryItem item;
    item.id = Uuid::random();
    item.payloadID = Uuid::random();
    item.kind = ClipboardHistoryKind::text;
    item.title = title;
    item.plainText = text;
    item.createdAt = createdAt;
    item.pasteboardItems = {storedItem({{std::string(Pasteboard::kPlainTextType), text}})};
    item.byteCount = static_cast<std::int64_t>(text.size());
    item.fingerprint = computeFingerprint(item.pasteboardItems);
    return item;
}

// A disk that takes its time: each write waits until the test lets it through, then goes to the files.
class SlowDisk final : public ClipboardHistoryArchives {
public:
    explicit SlowDisk(std::unique_ptr<ClipboardHistoryFiles> files) : files_(std::move(files)) {}

    bool hasPayloadFile(const Uuid& payloadID) const override { return files_->hasPayloadFile(payloadID); }
    bool writeArchives(const ClipboardHistorySnapshot& items, const ClipboardHistoryPayloads& payloads) override {
        std::unique_lock lock(mutex_);
        writing_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        return files_->writeArchives(items, payloads);
    }

    void waitUntilWriting() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return writing_; });
    }
    void letWritesThrough() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::unique_ptr<ClipboardHistoryFiles> files_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool writing_ = false;
    bool open_ = false;
};

nlohmann::json withInlinePayload(const ClipboardHistoryItem& item) {
    nlohmann::json json = nlohmann::json::parse(encodeClipboardHistoryItem(item).dump());
    for (const ClipboardHistoryStoredPasteboardItem& stored : item.pasteboardItems) {
        json["pasteboardItems"].push_back(nlohmann::json::parse(encodeStoredPasteboardItem(stored).dump()));
    }
    return json;
}

class ClipboardHistoryStoreFilesTest : public ClipboardHistoryStoreTest {
protected:
    ClipboardHistoryStoreFilesTest() { keepFiles(); }

    void writeHistoryFile(const std::string& contents) const {
        std::filesystem::create_directories(persistence->metadataFile.parent_path());
        writeBytes(persistence->metadataFile, contents);
    }
    std::optional<std::vector<ClipboardHistoryItem>> savedItems() const {
        std::optional<DecodedClipboardHistory> saved = decodeClipboardHistoryFile(readBytes(persistence->metadataFile));
        if (!saved || saved->skipped > 0) {
            return std::nullopt;
        }
        return std::move(saved->values);
    }
    // Ten entries, newest first, each with its payload file; `spoilFourth`, when given, changes the fourth's text.
    std::vector<ClipboardHistoryItem> writeTenItems(
        const std::function<std::string(std::string)>& spoilFourth = nullptr) {
        std::vector<ClipboardHistoryItem> items;
        std::string list;
        for (std::size_t number = 0; number < 10; ++number) {
            ClipboardHistoryItem item = legacyItem("copy " + std::to_string(number),
                                                   time.clock().now() - double(number), "text " + std::to_string(number));
            std::filesystem::create_directories(persistence->payloadsDirectory);
            writeBytes(payloadFile(*persistence, item.payloadID),
                       encodeClipboardHistoryPayloadArchive(std::exchange(item.pasteboardItems, {})));
            const std::string text = encodeClipboardHistoryItem(item).dump();
            list += (list.empty() ? "" : ",") + (number == 3 && spoilFourth ? spoilFourth(text) : text);
            items.push_back(std::move(item));
        }
        writeHistoryFile(R"({"version":1,"items":[)" + list + "]}");
        return items;
    }

    // The fourth of ten entries spoiled by `spoil` is left out, and its payload lives on with every other.
    void expectOneSpoiledItemOfTenCostsOnlyItself(const std::function<std::string(std::string)>& spoil) {
        std::vector<ClipboardHistoryItem> items = writeTenItems(spoil);
        const Uuid badPayloadID = items[3].payloadID;
        items.erase(items.begin() + 3);

        makeStore().waitForBackgroundWork();
        EXPECT_EQ(store->items(), items);
        EXPECT_EQ(savedItems(), items) << "rewritten without the bad item";

        for (const char* start : {"first start", "next start"}) {
            makeStore();
            copyText(start);
            capture();
            store->waitForBackgroundWork();

            EXPECT_TRUE(std::filesystem::exists(payloadFile(*persistence, badPayloadID))) << start;
            EXPECT_TRUE(std::ranges::all_of(items, [&](const ClipboardHistoryItem& item) {
                return std::filesystem::exists(payloadFile(*persistence, item.payloadID));
            })) << start;
            EXPECT_EQ(keptAsideFiles().size(), 1u) << start;
            ASSERT_GE(store->items().size(), items.size()) << start;
            EXPECT_EQ(std::vector(store->items().end() - 9, store->items().end()), items) << start;
        }
    }

    std::vector<std::filesystem::path> keptAsideFiles() const {
        std::vector<std::filesystem::path> kept = filesIn(persistence->metadataFile.parent_path());
        std::erase_if(kept, [](const auto& name) { return !name.string().starts_with("clipboard-history.json.unreadable-"); });
        return kept;
    }
};

TEST_F(ClipboardHistoryStoreFilesTest, TheSavedHistoryComesBackWithItsPayloads) {
    makeStore();
    copyText("alpha");
    const ClipboardHistoryItem alpha = entry(*capture());
    copyText("beta");
    store->togglePin(*capture());
    const std::vector<ClipboardHistoryItem> saved = store->items();
    store->waitForBackgroundWork();

    makeStore();

    EXPECT_EQ(store->items(), saved);
    EXPECT_EQ(store->payloadItems(alpha), std::vector{storedItem({{std::string(kPlainText), "alpha"}})});
}

// The program ends while a save of the history is still being written, the user's last change made meanwhile: that
// change is in the files the next start reads.
TEST_F(ClipboardHistoryStoreFilesTest, WhatChangedWhileASaveWasWrittenIsSavedWhenTheStoreEnds) {
    struct Case {
        const char* change;
        std::function<void(ClipboardHistoryStoreFilesTest&, const Uuid& first)> make;
        // The titles the next start finds, and whether each is pinned.
        std::vector<std::pair<std::string, bool>> kept;
    };
    const std::vector<Case> cases{
        {"a copy",
         [](auto& test, const Uuid&) {
             test.copyText("second");
             test.capture();
         },
         {{"second", false}, {"first", false}}},
        {"a pin", [](auto& test, const Uuid& first) { test.store->togglePin(first); }, {{"first", true}}},
        {"a removal", [](auto& test, const Uuid& first) { test.store->removeItem(test.entry(first)); }, {}},
        {"a clearing", [](auto& test, const Uuid&) { test.store->clearAllItems(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        std::filesystem::remove_all(persistence->metadataFile.parent_path());
        SlowDisk* disk = nullptr;
        archives = [&disk](std::unique_ptr<ClipboardHistoryFiles> files) {
            auto slow = std::make_unique<SlowDisk>(std::move(files));
            disk = slow.get();
            return slow;
        };
        makeStore();
        copyText("first");
        const Uuid first = *capture();
        disk->waitUntilWriting();

        c.make(*this, first);
        disk->letWritesThrough();
        store.reset();

        archives = nullptr;
        makeStore();
        std::vector<std::pair<std::string, bool>> kept;
        for (const ClipboardHistoryItem& item : store->items()) {
            kept.emplace_back(item.title, item.isPinned);
        }
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(ClipboardHistoryStoreFilesTest, AnApplicationNameThatIsNotUtf8StopsNoSave) {
    makeStore();
    copyText("first");
    store->captureCurrentPasteboard("Caf\xE9");
    copyText("second");
    capture();
    store->waitForBackgroundWork();

    const std::optional<std::vector<ClipboardHistoryItem>> saved = savedItems();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ(saved->back().sourceBundleID, "Caf\uFFFD");
}

TEST_F(ClipboardHistoryStoreFilesTest, AnOlderSaveReachingTheWriterLateIsDropped) {
    ClipboardHistoryItem newer = legacyItem("newer", Date{2}, "newer");
    ClipboardHistoryItem older = legacyItem("older", Date{1}, "older");
    ClipboardHistoryPersistenceWriter writer(std::make_unique<ClipboardHistoryFiles>(*persistence));

    writer.save(2, {std::make_shared<const ClipboardHistoryItem>(withoutPayload(newer))},
                {{newer.payloadID, std::make_shared<const ClipboardHistoryStore::Payload>(newer.pasteboardItems)}});
    writer.save(1, {std::make_shared<const ClipboardHistoryItem>(withoutPayload(older))},
                {{older.payloadID, std::make_shared<const ClipboardHistoryStore::Payload>(older.pasteboardItems)}});
    writer.waitForPendingSaves();

    EXPECT_EQ(savedItems(), std::vector{withoutPayload(newer)});
    EXPECT_EQ(filesIn(persistence->payloadsDirectory),
              std::vector<std::filesystem::path>{newer.payloadID.string() + ".json"});
}

TEST_F(ClipboardHistoryStoreFilesTest, LoadingSortsTheEntriesAndMovesInlinePayloadsIntoTheirOwnFiles) {
    const Date now = time.clock().now();
    const ClipboardHistoryItem older = legacyItem("older", now - 60, "older text");
    ClipboardHistoryItem newer = legacyItem("newer", now - 30, "newer text");
    const nlohmann::json items = nlohmann::json::array({withInlinePayload(older), withInlinePayload(newer)});
    struct Case {
        const char* name;
        std::string contents;
    };
    const Case cases[] = {
        {"archive", nlohmann::json{{"version", 1}, {"items", items}}.dump()},
        {"bare list of an older version", items.dump()},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(persistence->payloadsDirectory);
        writeHistoryFile(c.contents);

        makeStore().waitForBackgroundWork();

        EXPECT_EQ(titles(), (std::vector<std::string>{"newer", "older"})) << c.name;
        EXPECT_TRUE(std::ranges::all_of(store->items(), [](const auto& item) { return item.pasteboardItems.empty(); }));
        EXPECT_EQ(savedItems(), store->items()) << c.name << ": the file no longer holds payloads";
        EXPECT_EQ(loadPayloadFile(*persistence, older.payloadID), older.pasteboardItems) << c.name;
        EXPECT_EQ(store->payloadItems(newer), newer.pasteboardItems) << c.name;
    }
}

TEST_F(ClipboardHistoryStoreFilesTest, AnUnreadableHistoryFileIsKeptAsideAndNoPayloadItNamesIsDeleted) {
    const Uuid payloadID = Uuid::random();
    std::filesystem::create_directories(persistence->payloadsDirectory);
    writeBytes(payloadFile(*persistence, payloadID), R"({"version":1,"items":[]})");
    writeHistoryFile("{\"version\": 1, \"items\": [{\"payloadID\": \"" + payloadID.string() + "\", trunc");

    makeStore();
    copyText("after the damage");
    capture();
    store->waitForBackgroundWork();

    ASSERT_EQ(titles(), std::vector<std::string>{"after the damage"});
    EXPECT_TRUE(std::filesystem::exists(payloadFile(*persistence, payloadID)));
    EXPECT_EQ(keptAsideFiles().size(), 1u);
}

TEST_F(ClipboardHistoryStoreFilesTest, OneBadItemOfTenCostsOnlyItselfAndNoPayloadIsLost) {
    expectOneSpoiledItemOfTenCostsOnlyItself([](std::string item) {
        const std::string kind = R"("kind":"text")";
        return item.replace(item.find(kind), kind.size(), R"("kind":"link")");
    });
}

// Damage the decoder reads past would have the item's payload file taken for an orphan: a size larger than any copy
// the history keeps, which the limits drop at load, or an identifier under a damaged key.
TEST_F(ClipboardHistoryStoreFilesTest, DamageThatHidesAnItemsPayloadCostsOnlyTheItem) {
    const auto replacing = [](std::string from, std::string to) {
        return [from, to](std::string item) { return item.replace(item.find(from), from.size(), to); };
    };
    const struct {
        const char* name;
        std::function<std::string(std::string)> spoil;
    } cases[] = {
        {"a size over the largest copy", replacing(R"("byteCount":6)", R"("byteCount":9000000)")},
        {"a size over the whole history", replacing(R"("byteCount":6)", R"("byteCount":34603008)")},
        {"a size of 2^62", replacing(R"("byteCount":6)", R"("byteCount":4611686018427387904)")},
        {"one byte of the identifier's key", replacing(R"("payloadID")", R"("payloadIE")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(persistence->metadataFile.parent_path());
        expectOneSpoiledItemOfTenCostsOnlyItself(c.spoil);
    }
}

// Entries past the limits go at load, as at any prune: with a line in the log saying how many, not silently.
TEST_F(ClipboardHistoryStoreFilesTest, EntriesPastTheLimitsAtLoadAreLogged) {
    settings.retentionDays = 1;
    std::vector<ClipboardHistoryItem> items = writeTenItems();
    std::string list;
    for (std::size_t number = 0; number < items.size(); ++number) {
        items[number].createdAt = time.clock().now() - (number < 7 ? 0.0 : 2 * clipboardHistoryLimits::kSecondsPerDay);
        list += (list.empty() ? "" : ",") + encodeClipboardHistoryItem(items[number]).dump();
    }
    writeHistoryFile(R"({"version":1,"items":[)" + list + "]}");
    const LogCapture log;

    makeStore();

    EXPECT_EQ(store->items().size(), 7u);
    EXPECT_TRUE(log.contains("3 of the 10 stored items are past the history's limits"));
}

// Printing the kept-aside copy's bad item at every save once overflowed the writer thread's stack.
TEST_F(ClipboardHistoryStoreFilesTest, AnItemNestedTooDeepCostsOnlyItselfAndEveryStartSurvivesIt) {
    expectOneSpoiledItemOfTenCostsOnlyItself([](std::string item) {
        constexpr std::size_t kDepth = 200'000;
        const std::string title = R"("copy 3")";
        return item.replace(item.find(title), title.size(), std::string(kDepth, '[') + std::string(kDepth, ']'));
    });
}

// A full disk or a truncated copy: the items before the cut are read, and every payload that was there, which the
// part past the cut may have named, outlives every later start.
TEST_F(ClipboardHistoryStoreFilesTest, AFileCutShortKeepsItsWholeItemsAndThePayloadsItNames) {
    const std::vector<ClipboardHistoryItem> items = writeTenItems();
    const std::string text = readBytes(persistence->metadataFile);
    const std::string cutItemPayload = R"("payloadID":")" + items[7].payloadID.string();
    writeHistoryFile(text.substr(0, text.find(cutItemPayload) + cutItemPayload.size() + 3));

    makeStore().waitForBackgroundWork();
    EXPECT_EQ(store->items(), std::vector(items.begin(), items.begin() + 7));
    EXPECT_EQ(savedItems(), std::vector(items.begin(), items.begin() + 7)) << "rewritten with the whole items";

    for (const char* start : {"first start", "next start"}) {
        makeStore();
        copyText(start);
        capture();
        store->waitForBackgroundWork();

        EXPECT_TRUE(std::ranges::all_of(items, [&](const ClipboardHistoryItem& item) {
            return std::filesystem::exists(payloadFile(*persistence, item.payloadID));
        })) << start;
        EXPECT_EQ(keptAsideFiles().size(), 1u) << start;
    }
}

// A payload never changes, so a save leaves the files of those at hand alone, whether read from their file or
// captured in this run; one whose file has gone is written again.
TEST_F(ClipboardHistoryStoreFilesTest, ASaveWritesOnlyThePayloadsWithoutTheirFile) {
    makeStore();
    copyText("read from its file");
    const ClipboardHistoryItem read = entry(*capture());
    store->waitForBackgroundWork();
    makeStore();
    ASSERT_FALSE(store->payloadItems(read).empty());
    copyText("captured in this run");
    const ClipboardHistoryItem captured = entry(*capture());
    copyText("its file deleted");
    const ClipboardHistoryItem deleted = entry(*capture());
    store->waitForBackgroundWork();
    const auto fileOf = [this](const ClipboardHistoryItem& item) { return payloadFile(*persistence, item.payloadID); };
    const std::optional<ino_t> readFile = inodeOf(fileOf(read));
    const std::optional<ino_t> capturedFile = inodeOf(fileOf(captured));
    std::filesystem::remove(fileOf(deleted));

    copyText("next");
    capture();
    store->waitForBackgroundWork();

    EXPECT_EQ(inodeOf(fileOf(read)), readFile);
    EXPECT_EQ(inodeOf(fileOf(captured)), capturedFile);
    EXPECT_EQ(loadPayloadFile(*persistence, deleted.payloadID),
              std::vector{storedItem({{std::string(kPlainText), "its file deleted"}})});
}

TEST_F(ClipboardHistoryStoreFilesTest, AMissingOrEmptyPayloadFileGivesNothingAndIsLeftAlone) {
    ClipboardHistoryItem missing = legacyItem("missing", time.clock().now(), "missing");
    ClipboardHistoryItem empty = legacyItem("empty", time.clock().now(), "empty");
    writeHistoryFile(encodeClipboardHistoryArchive({withoutPayload(missing), withoutPayload(empty)}));
    std::filesystem::create_directories(persistence->payloadsDirectory);
    writeBytes(payloadFile(*persistence, empty.payloadID), R"({"version":1,"items":[]})");
    makeStore();

    EXPECT_TRUE(store->payloadItems(missing).empty());
    EXPECT_TRUE(store->payloadItems(empty).empty());
    EXPECT_FALSE(std::filesystem::exists(payloadFile(*persistence, missing.payloadID)));

    store->pasteItem(missing, RunningApplication{42, "com.example.editor"});
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(ClipboardHistoryStoreFilesTest, RecognisedTextIsTrimmedAppliedAndSaved) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"text", "  Invoice 42\n", "Invoice 42"},
        {"only white space", "  \n", std::nullopt},
        {"no text", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        recognizer.answer = c.answer;
        recognizer.requests.clear();
        makeStore().clearAllItems();
        copyImage("scan");
        const Uuid id = *capture();
        ASSERT_TRUE(store->isRecognizing(id)) << c.name;
        finishImages();
        store->waitForBackgroundWork();

        EXPECT_FALSE(store->isRecognizing(id)) << c.name;
        EXPECT_EQ(entry(id).ocrText, c.expected) << c.name;
        EXPECT_EQ(savedItems()->front().ocrText, c.expected) << c.name;

        copyImage("scan");
        capture();
        EXPECT_EQ(store->isRecognizing(id), !c.expected) << c.name << ": recognised again only without text";
    }
}

TEST_F(ClipboardHistoryStoreFilesTest, TheLaunchPassRecognisesStoredImagesWithoutText) {
    makeStore(false);
    copyImage("with text later");
    const Uuid first = *capture();
    copyImage("without text");
    const Uuid second = *capture();
    copy({{{"public.png", bytesOf("img:4x4 labelled")}, {std::string(kPlainText), bytesOf("a label")}}});
    capture();
    store->waitForBackgroundWork();
    recognizer.answer = "found";

    makeStore().scheduleMissingTextRecognition();
    EXPECT_TRUE(store->isRecognizing(first));
    EXPECT_TRUE(store->isRecognizing(second));
    finishImages();
    store->scheduleMissingTextRecognition();

    EXPECT_EQ(recognizer.requests.size(), 2u) << "a text entry is never recognised, a recognised image not again";
    EXPECT_EQ(entry(first).ocrText, "found");
}

// Each search keystroke asks for the pictures still without text; one already read without any is not read again
// until it is copied again.
TEST_F(ClipboardHistoryStoreFilesTest, ASearchDoesNotReadAgainAPictureReadWithoutText) {
    makeStore();
    recognizer.answer = std::nullopt;
    copyImage("without text");
    const Uuid id = *capture();
    finishImages();
    ASSERT_EQ(recognizer.requests.size(), 1u);

    store->scheduleMissingTextRecognition();
    EXPECT_FALSE(store->isRecognizing(id));

    copyImage("without text");
    capture();
    EXPECT_TRUE(store->isRecognizing(id)) << "a new copy is read again";
}

}  // namespace
}  // namespace orv
