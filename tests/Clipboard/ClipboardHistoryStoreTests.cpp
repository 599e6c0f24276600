#include "ClipboardHistoryStoreFixture.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace orv {
namespace {

constexpr TimeInterval kDay = 86'400;

TEST_F(ClipboardHistoryStoreTest, CopiesThatMayNotBeRecordedLeaveTheHistoryAsItWas) {
    struct Case {
        const char* name;
        std::function<void(ClipboardHistoryStoreTest&)> arrange;
        std::optional<std::string> source;
    };
    const Case cases[] = {
        {"history turned off", [](auto& t) { t.settings.enabled = false; }, std::nullopt},
        {"skipped context", [](auto& t) { t.skipContext = true; }, std::nullopt},
        {"frontmost application excluded", [](auto& t) { t.excluded = {"com.example.vault"}; }, std::nullopt},
        {"source excluded", [](auto& t) { t.excluded = {"com.example.other"}; }, "com.example.other"},
        {"marked as concealed",
         [](auto& t) {
             t.copy({{{std::string(kPlainText), bytesOf("secret")}, {"org.nspasteboard.ConcealedType", bytesOf("")}}});
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        settings = {};
        skipContext = false;
        excluded = {};
        desktop.applications.activate("com.example.vault");
        makeStore();
        copyText("kept");
        capture();
        copyText("new");
        c.arrange(*this);
        EXPECT_EQ(store->captureCurrentPasteboard(c.source), std::nullopt) << c.name;
        EXPECT_EQ(titles(), std::vector<std::string>{"kept"}) << c.name;
    }
}

TEST_F(ClipboardHistoryStoreTest, CopyingKnownContentMovesItsEntryUpKeepingIdentityPinAndText) {
    recognizer.answer = "Invoice 42";
    makeStore();
    copyImage("scan");
    const Uuid scan = *capture();
    finishImages();
    store->togglePin(scan);
    const ClipboardHistoryItem before = entry(scan);
    store->pasteItem(before, RunningApplication{7, "com.example.mail"});
    copyText("other");
    capture();
    time.advance(60);

    copyImage("scan");
    EXPECT_EQ(capture(), scan);

    const ClipboardHistoryItem& merged = entry(scan);
    EXPECT_EQ(store->items().size(), 2u);
    EXPECT_EQ(store->items().front().id, scan);
    EXPECT_TRUE(merged.isPinned);
    EXPECT_EQ(merged.ocrText, "Invoice 42");
    EXPECT_NE(merged.payloadID, before.payloadID);
    EXPECT_EQ(merged.createdAt, time.clock().now());
    EXPECT_EQ(merged.lastUsedAt, std::nullopt);
    EXPECT_EQ(recognizer.requests.size(), 1u) << "text already recognised is not recognised again";
    EXPECT_EQ(store->payloadItems(merged), std::vector{storedItem({{"public.png", "img:4x4 scan"}})});
}

TEST_F(ClipboardHistoryStoreTest, AnImageIsDecodedOnceOffTheMainThreadForItsPreviewAndItsText) {
    makeStore();
    copy({{{"public.jpeg", bytesOf("img:300x200 photo")}}});
    const Uuid photo = *capture();
    EXPECT_EQ(entry(photo).kind, ClipboardHistoryKind::image);
    EXPECT_EQ(entry(photo).imagePreviewData, std::nullopt);
    EXPECT_EQ(entry(photo).subtitle, "17 bytes");

    store->waitForBackgroundWork();
    time.settle();
    EXPECT_EQ(entry(photo).imagePreviewData, bytesOf("img:300x200 photo"));
    EXPECT_EQ(entry(photo).subtitle, "300\u00D7200 \u00B7 17 bytes");
    finishImages();
    EXPECT_EQ(entry(photo).ocrText, "recognised");
    ASSERT_EQ(recognizer.requests.size(), 1u);
    EXPECT_EQ(recognizer.requests.front().width, 300);
    EXPECT_EQ(recognizer.requests.front().height, 200);
    ASSERT_EQ(images.decodeThreads().size(), 1u) << "the preview's decoding is the text's too";
    EXPECT_NE(images.decodeThreads().front(), std::this_thread::get_id());

    copyText("other");
    capture();
    copy({{{"public.jpeg", bytesOf("img:300x200 photo")}}});
    EXPECT_EQ(capture(), photo);
    EXPECT_EQ(entry(photo).imagePreviewData, bytesOf("img:300x200 photo")) << "equal content, the preview at hand";
    EXPECT_EQ(entry(photo).subtitle, "300\u00D7200 \u00B7 17 bytes");
    store->waitForBackgroundWork();
    EXPECT_EQ(images.decodeThreads().size(), 1u) << "not decoded again";
}

// A photo's megabytes are copied out of the pasteboard and hashed away from the main thread; the entry joins the
// list when it is made, dated when the copy was seen, and a view opening on it later finds it without reading
// the copy again.
TEST_F(ClipboardHistoryStoreTest, ALargeCopyIsMadeIntoItsEntryOffTheMainThread) {
    makeStore();
    copyText("earlier");
    capture();
    std::string photo = "img:300x200 photo ";
    photo.resize(ClipboardHistoryStore::kLargeCopyBytes + 1, 'x');
    copy({{{"public.png", bytesOf(photo)}}});
    const Date copiedAt = time.clock().now();

    EXPECT_EQ(store->captureIfPasteboardChanged(std::nullopt), std::nullopt) << "as a poll finds it";
    EXPECT_EQ(titles(), std::vector<std::string>{"earlier"}) << "nothing listed before the entry is made";
    EXPECT_FALSE(images.headerThreads().contains(std::this_thread::get_id()));

    time.advance(1);
    store->waitForBackgroundWork();
    time.settle();
    ASSERT_EQ(store->items().size(), 2u);
    const ClipboardHistoryItem& listed = store->items().front();
    EXPECT_EQ(listed.kind, ClipboardHistoryKind::image);
    EXPECT_EQ(listed.createdAt, copiedAt);
    EXPECT_EQ(listed.fingerprint, computeFingerprint({storedItem({{"public.png", photo}})}));

    const int reads = pasteboard.itemReads();
    EXPECT_EQ(store->refreshFromPasteboard(std::nullopt), listed.id);
    EXPECT_EQ(pasteboard.itemReads(), reads) << "the copy recorded is known by its change count";
}

// The user cleared the history while a large copy was being made into its entry: it stays cleared.
TEST_F(ClipboardHistoryStoreTest, ALargeCopyMadeAcrossAClearIsNotListed) {
    makeStore();
    copy({{{std::string(kPlainText), bytesOf(std::string(ClipboardHistoryStore::kLargeCopyBytes + 1, 'a'))}}});
    capture();
    store->clearAllItems();

    store->waitForBackgroundWork();
    time.settle();
    EXPECT_TRUE(store->items().empty());
}

TEST_F(ClipboardHistoryStoreTest, PollingRecordsCopiesOnlyWhileStartedAndTurnedOn) {
    makeStore();
    copyText("made while stopped");
    store->start();
    time.advance(ClipboardHistoryStore::kPollingInterval);
    EXPECT_TRUE(titles().empty());

    copyText("one");
    time.advance(ClipboardHistoryStore::kPollingInterval);
    EXPECT_EQ(titles(), std::vector<std::string>{"one"});

    settings.enabled = false;
    copyText("while off");
    time.advance(ClipboardHistoryStore::kPollingInterval);
    settings.enabled = true;
    time.advance(ClipboardHistoryStore::kPollingInterval);
    EXPECT_EQ(titles(), std::vector<std::string>{"one"}) << "a change seen while off is consumed";

    store->stop();
    copyText("after stop");
    time.advance(1);
    EXPECT_EQ(titles(), std::vector<std::string>{"one"});
    EXPECT_EQ(time.scheduler().pendingCount(), 0u);
}

TEST_F(ClipboardHistoryStoreTest, LeavingAnApplicationCreditsItsCopyOnlyWhileItIsStillReportedInFront) {
    struct Case {
        const char* name;
        bool frontmostAnswersLate;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"front already answers the next application", false, {}},
        {"front still answers the application left", true, {"copied in A"}},
    };
    const std::optional<std::string> reportedFront = "com.example.a";
    for (const Case& c : cases) {
        desktop.applications.activate("com.example.a");
        frontmost = [&] {
            return c.frontmostAnswersLate ? reportedFront : desktop.applications.frontmostBundleIdentifier();
        };
        makeStore().start();
        copyText("copied in A");
        desktop.applications.activate("com.example.b");
        time.settle();
        time.advance(ClipboardHistoryStore::kPollingInterval);

        EXPECT_EQ(titles(), c.expected) << c.name;
        if (!store->items().empty()) {
            EXPECT_EQ(store->items().front().sourceBundleID, "com.example.a") << c.name;
        }
    }
}

TEST_F(ClipboardHistoryStoreTest, PinningStopsAtThePinLimitWithoutLosingAnEntry) {
    makeStore();
    std::vector<Uuid> ids;
    for (int index = 0; index < 26; ++index) {
        copyText("entry " + std::to_string(index));
        ids.push_back(*capture());
    }
    for (int index = 0; index < 25; ++index) {
        ASSERT_EQ(store->togglePin(ids[index]), PinChange::pinned);
    }

    EXPECT_EQ(store->togglePin(ids[25]), PinChange::refusedAtPinLimit);
    EXPECT_EQ(store->items().size(), 26u);
    EXPECT_EQ(store->pinnedItems().size(), 25u);
    EXPECT_EQ(store->togglePin(Uuid::random()), PinChange::notFound);
}

TEST_F(ClipboardHistoryStoreTest, UnpinningAnEntryOlderThanTheRetentionRemovesIt) {
    makeStore();
    copyText("old");
    const Uuid old = *capture();
    store->togglePin(old);
    time.advance(8 * kDay);

    EXPECT_EQ(store->togglePin(old), PinChange::unpinned);
    EXPECT_TRUE(store->items().empty());
}

TEST_F(ClipboardHistoryStoreTest, RemovingAndClearingDropEntriesAndStopTheirRecognition) {
    struct Case {
        const char* name;
        std::function<void(ClipboardHistoryStore&, const ClipboardHistoryItem& image)> act;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"remove one", [](auto& s, const auto& image) { s.removeItem(image); }, {"pinned", "recent"}},
        {"clear recent", [](auto& s, const auto&) { s.clearRecentItems(); }, {"pinned"}},
        {"clear all", [](auto& s, const auto&) { s.clearAllItems(); }, {}},
    };
    for (const Case& c : cases) {
        recognizer.requests.clear();
        makeStore();
        copyText("pinned");
        store->togglePin(*capture());
        copyText("recent");
        capture();
        copyImage("photo");
        const ClipboardHistoryItem image = entry(*capture());
        ASSERT_TRUE(store->isRecognizing(image.id));

        c.act(*store, image);
        finishImages();

        EXPECT_FALSE(store->isRecognizing(image.id)) << c.name;
        EXPECT_EQ(titles(), c.expected) << c.name;
        EXPECT_TRUE(store->payloadItems(image).empty()) << c.name;
    }
}

TEST_F(ClipboardHistoryStoreTest, PastingHandsTheCurrentEntryToTheDeliveryAndMovesItUp) {
    makeStore();
    copyText("first");
    const ClipboardHistoryItem first = entry(*capture());
    copyText("second");
    capture();
    time.advance(5);
    ClipboardHistoryItem stale = first;
    stale.id = Uuid::random();
    const RunningApplication target{42, "com.example.editor"};

    store->pasteItem(stale, target);

    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].payload, std::vector{storedItem({{std::string(kPlainText), "first"}})});
    EXPECT_EQ(deliveries[0].fallbackText, "first");
    EXPECT_EQ(deliveries[0].target, target);
    EXPECT_EQ(deliveries[0].shortcut, settings.pasteHotkey);
    EXPECT_EQ(titles(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(entry(first.id).lastUsedAt, time.clock().now());

    store->start();
    copyText("the delivery's own write");
    deliveries[0].onWrite();
    time.advance(ClipboardHistoryStore::kPollingInterval);
    EXPECT_EQ(titles().size(), 2u) << "the delivery's write is not recorded";
}

TEST_F(ClipboardHistoryStoreTest, AnImageWhoseBodyDoesNotDecodeIsDescribedAndPastedAsTheRestOfTheCopy) {
    const PasteboardData broken = bytesOf("img:64x64 broken");
    images.unreadableBodies = {broken};
    struct Case {
        const char* name;
        PasteboardItem copy;
        ClipboardHistoryKind kind;
        std::string title;
        std::string subtitle;
    };
    const Case cases[] = {
        {"beside a file address",
         {{"public.png", broken}, {"public.file-url", bytesOf("file:///Users/me/scan.png")}},
         ClipboardHistoryKind::file,
         "scan.png",
         "/Users/me"},
        {"alone", {{"public.png", broken}}, ClipboardHistoryKind::other, "Clipboard item", "public.png"},
    };
    for (const Case& c : cases) {
        deliveries.clear();
        makeStore();
        copy({c.copy});
        const Uuid id = *capture();
        ASSERT_EQ(entry(id).kind, ClipboardHistoryKind::image) << c.name << ": its header reads";
        finishImages();

        const ClipboardHistoryItem described = entry(id);
        EXPECT_EQ(described.kind, c.kind) << c.name;
        EXPECT_EQ(described.title, c.title) << c.name;
        EXPECT_EQ(described.subtitle, c.subtitle) << c.name;
        EXPECT_EQ(described.imagePreviewData, std::nullopt) << c.name;
        EXPECT_FALSE(store->isRecognizing(id)) << c.name;
        EXPECT_TRUE(recognizer.requests.empty()) << c.name;

        store->pasteItem(described, RunningApplication{42, "com.example.editor"});
        ASSERT_EQ(deliveries.size(), 1u) << c.name;
        EXPECT_EQ(deliveries[0].payload, store->payloadItems(described)) << c.name << ": every type it stored";
        EXPECT_EQ(deliveries[0].payload.front().types.size(), c.copy.size()) << c.name;
    }
}

TEST_F(ClipboardHistoryStoreTest, PastingAnImagePutsBackOnlyItsImages) {
    makeStore();
    copy({{{"public.png", bytesOf("img:8x8 chart")}, {"public.html", bytesOf("<img src=chart>")}}});
    const ClipboardHistoryItem image = entry(*capture());
    ASSERT_EQ(image.kind, ClipboardHistoryKind::image);

    store->pasteItem(image, RunningApplication{42, "com.example.editor"});

    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].payload, std::vector{storedItem({{"public.png", "img:8x8 chart"}})});
    EXPECT_EQ(deliveries[0].fallbackText, std::nullopt);
}

TEST_F(ClipboardHistoryStoreTest, APasteThatCannotHappenChangesNothing) {
    struct Case {
        const char* name;
        bool knownEntry;
        std::optional<RunningApplication> target;
        int expectedBeeps;
    };
    const Case cases[] = {
        {"no target", true, std::nullopt, 1},
        {"entry no longer in the history", false, RunningApplication{42, "com.example.editor"}, 0},
    };
    for (const Case& c : cases) {
        beeps = 0;
        makeStore();
        copyText("text");
        ClipboardHistoryItem item = entry(*capture());
        const std::vector<ClipboardHistoryItem> before = store->items();
        if (!c.knownEntry) {
            item.id = Uuid::random();
            item.fingerprint = std::string(64, 'f');
        }

        store->pasteItem(item, c.target);

        EXPECT_TRUE(deliveries.empty()) << c.name;
        EXPECT_EQ(beeps, c.expectedBeeps) << c.name;
        EXPECT_EQ(store->items(), before) << c.name;
    }
}

TEST_F(ClipboardHistoryStoreTest, RefreshingBeforeAViewOpensFindsOrRecordsThePasteboardsContent) {
    makeStore();
    copyText("known");
    const Uuid known = *capture();
    EXPECT_EQ(store->refreshFromPasteboard(std::nullopt), known) << "unchanged pasteboard, entry found";

    copyText("new");
    const std::optional<Uuid> recorded = store->refreshFromPasteboard(std::nullopt);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(store->items().front().id, *recorded);
    EXPECT_EQ(store->findMatchingItemID(std::nullopt), recorded);
}

}  // namespace
}  // namespace orv
