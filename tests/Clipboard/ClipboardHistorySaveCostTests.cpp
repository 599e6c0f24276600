// What a copy costs the main thread in a full history. A full history holds tens of megabytes of text: a save
// that took a copy of the whole list at every copy the user makes held the main loop up for as long as the copy
// took, and each save waiting for the writer held a list of its own.

#include "AllocationCount.hpp"
#include "ClipboardHistoryStoreFixture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ClipboardHistorySaveCost = ClipboardHistoryStoreTest;

TEST_F(ClipboardHistorySaveCost, ACopyIntoAFullHistoryCopiesNoEntryButItsOwn) {
    constexpr int kEntries = 200;
    constexpr std::size_t kTextBytes = 50'000;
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
        // A tenth of the history's text: a copy of the list would take all of it.
        EXPECT_LT(bench::threadAllocatedByteCount() - before, kEntries * kTextBytes / 10) << when;
    }
}

}  // namespace
}  // namespace orv
