// What a copy costs the main thread in a full history. A full history holds tens of megabytes of text: a save
// that took a copy of the whole list at every copy the user makes held the main loop up for as long as the copy
// took, and each save waiting for the writer held a list of its own.

#include "AllocationCount.hpp"
#include "ClipboardHistoryStoreFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using ClipboardHistorySaveCost = ClipboardHistoryStoreTest;

constexpr int kEntries = 200;
constexpr std::size_t kTextBytes = 50'000;
// A tenth of the history's text: a copy of the list would take all of it.
constexpr std::int64_t kMostBytesCopied = kEntries * kTextBytes / 10;

TEST_F(ClipboardHistorySaveCost, ACopyIntoAFullHistoryCopiesNoEntryButItsOwn) {
    settings.maxItems = kEntries;
    keepFiles();
    makeStore();
    for (int number = 0; number < kEntries; ++number) {
        copyText(std::to_string(number) + std::string(kTextBytes, 'x'));
        capture();
    }
    for (const std::string when :
         {"the writer idle", "the writer busy with the save before", "the first after a start"}) {
        if (when == "the writer idle") {
            store->waitForBackgroundWork();
        } else if (when == "the first after a start") {
            store->waitForBackgroundWork();
            makeStore();
            ASSERT_EQ(store->items().front().plainText, "one more copy, the writer busy with the save before");
        }
        copyText("one more copy, " + when);
        const std::int64_t before = bench::threadAllocatedByteCount();
        capture();
        EXPECT_LT(bench::threadAllocatedByteCount() - before, kMostBytesCopied) << when;
    }
}

// Pasting an entry of a full history, pinning or removing one, the preview and the text of a new picture, and the
// limits applied again after a change of settings each copied the whole list on the main thread, which held the main
// loop up for as long as that took.
TEST_F(ClipboardHistorySaveCost, AnOperationOnAFullHistoryCopiesNoEntryButItsOwn) {
    settings.maxItems = kEntries;
    makeStore();
    for (int number = 0; number < kEntries; ++number) {
        copyText(std::to_string(number) + std::string(kTextBytes, 'x'));
        capture();
    }
    const RunningApplication editor{42, "com.example.editor"};
    struct Operation {
        const char* name;
        // Done before the cost is counted.
        std::function<void(ClipboardHistorySaveCost&)> prepare;
        std::function<void(ClipboardHistorySaveCost&)> run;
        // Whether it did what it is for.
        std::function<bool(ClipboardHistorySaveCost&)> done;
    };
    const std::vector<Operation> operations{
        {"a paste", [](auto& test) { test.time.advance(1); },
         [&editor](auto& test) { test.store->pasteItem(test.store->items()[kEntries / 2], editor); },
         [](auto& test) { return test.deliveries.size() == 1 && test.store->items().front().lastUsedAt; }},
        {"a pin", nullptr, [](auto& test) { test.store->togglePin(test.store->items()[kEntries / 2].id); },
         [](auto& test) { return test.store->items().front().isPinned; }},
        // The panel hands over a copy of the entry, as the removal may change the list it came from.
        {"a removal", nullptr,
         [](auto& test) {
             const ClipboardHistoryItem chosen = test.store->items()[kEntries / 2];
             test.store->removeItem(chosen);
         },
         [](auto& test) { return test.store->items().size() == kEntries - 1; }},
        {"a picture's preview and text",
         [](auto& test) {
             test.copyImage("photo");
             test.capture();
         },
         [](auto& test) { test.finishImages(); },
         [](auto& test) {
             const ClipboardHistoryItem& picture = test.store->items()[1];
             return picture.imagePreviewData && picture.ocrText == "recognised";
         }},
        {"limits that keep every entry", nullptr, [](auto& test) { test.store->enforceLimits(); },
         [](auto& test) { return test.store->items().size() == kEntries; }},
        {"a lower item limit", [](auto& test) { test.settings.maxItems = kEntries / 2; },
         [](auto& test) { test.store->enforceLimits(); },
         [](auto& test) { return test.store->recentItems().size() == kEntries / 2; }},
    };
    for (const Operation& operation : operations) {
        if (operation.prepare) {
            operation.prepare(*this);
        }
        // The saves of what came before have taken their entries.
        store->waitForBackgroundWork();
        const std::int64_t before = bench::threadAllocatedByteCount();
        operation.run(*this);
        EXPECT_LT(bench::threadAllocatedByteCount() - before, kMostBytesCopied) << operation.name;
        EXPECT_TRUE(operation.done(*this)) << operation.name;
    }
}

}  // namespace
}  // namespace orv
