#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "ClipboardHistoryStoreFixture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace clipboardHistoryLimits;

constexpr Date kNow{800'000'000};
constexpr TimeInterval kHour = 3600;
constexpr std::int64_t kMiB = 1024 * 1024;

struct Entry {
    Entry(std::string name, bool pinned = false, TimeInterval ageHours = 0, std::int64_t bytes = 1,
          std::optional<TimeInterval> usedHoursAgo = std::nullopt)
        : name(std::move(name)), pinned(pinned), ageHours(ageHours), bytes(bytes), usedHoursAgo(usedHoursAgo) {}

    std::string name;
    bool pinned;
    TimeInterval ageHours;
    std::int64_t bytes;
    std::optional<TimeInterval> usedHoursAgo;
};

std::vector<ClipboardHistoryItem> itemsOf(const std::vector<Entry>& entries) {
    std::vector<ClipboardHistoryItem> items;
    for (const Entry& entry : entries) {
        ClipboardHistoryItem item;
        item.id = Uuid::random();
        item.title = entry.name;
        item.isPinned = entry.pinned;
        item.createdAt = kNow - entry.ageHours * kHour;
        if (entry.usedHoursAgo) {
            item.lastUsedAt = kNow - *entry.usedHoursAgo * kHour;
        }
        item.byteCount = entry.bytes;
        items.push_back(item);
    }
    return items;
}

std::vector<Entry> numbered(int count, bool pinned, const std::string& prefix) {
    std::vector<Entry> entries;
    for (int index = 0; index < count; ++index) {
        entries.push_back({prefix + std::to_string(index), pinned});
    }
    return entries;
}

std::vector<std::string> namesOf(const std::vector<ClipboardHistoryItem>& items) {
    std::vector<std::string> names;
    for (const ClipboardHistoryItem& item : items) {
        names.push_back(item.title);
    }
    return names;
}

TEST(ClipboardHistoryLimitsTest, PruningKeepsPinsThenRecentEntriesWithinTheLimits) {
    struct Case {
        const char* name;
        std::int64_t retentionDays;
        std::int64_t maxItems;
        std::vector<Entry> entries;
        std::size_t expectedCount;
        std::vector<std::string> expectedAbsent;
    };
    std::vector<Entry> twelve = numbered(12, false, "r");
    std::vector<Entry> manyRecent = numbered(205, false, "r");
    std::vector<Entry> manyPins = numbered(26, true, "p");
    const Case cases[] = {
        {"an item limit of 5 keeps 10", 7, 5, twelve, 10, {"r10", "r11"}},
        {"an item limit of 500 keeps 200", 7, 500, manyRecent, 200, {"r200", "r204"}},
        {"a retention of 0 days keeps one day", 0, 50, {{"day-old", false, 25}, {"fresh", false, 23}}, 1, {"day-old"}},
        {"a retention of 90 days keeps 30",
         90,
         50,
         {{"month-old", false, 31 * 24}, {"fresh", false, 29 * 24}},
         1,
         {"month-old"}},
        {"pins outlive the retention", 7, 50, {{"old pin", true, 365 * 24}}, 1, {}},
        {"a paste does not extend an entry's life",
         7,
         50,
         {{"captured 8 days ago", false, 8 * 24, 1, 1.0}},
         0,
         {"captured 8 days ago"}},
        {"the 26th pin goes", 7, 50, manyPins, 25, {"p25"}},
        {"pins use the byte budget first",
         7,
         50,
         {{"recent", false, 0, 1},
          {"pin a", true, 0, 8 * kMiB},
          {"pin b", true, 0, 8 * kMiB},
          {"pin c", true, 0, 8 * kMiB},
          {"pin d", true, 0, 8 * kMiB}},
         4,
         {"recent"}},
        {"an entry over 8 MiB goes, a smaller one after it fits",
         7,
         50,
         {{"huge", false, 0, 8 * kMiB + 1},
          {"a", false, 0, 8 * kMiB},
          {"b", false, 0, 8 * kMiB},
          {"c", false, 0, 8 * kMiB},
          {"d", false, 0, 8 * kMiB - 1},
          {"e", false, 0, 2},
          {"f", false, 0, 1}},
         5,
         {"huge", "e"}},
    };
    for (const Case& c : cases) {
        FakeHistorySettings settings;
        settings.retentionDays = c.retentionDays;
        settings.maxItems = c.maxItems;
        const std::vector<std::string> kept = namesOf(prunedItems(itemsOf(c.entries), settings, kNow));
        EXPECT_EQ(kept.size(), c.expectedCount) << c.name;
        for (const std::string& absent : c.expectedAbsent) {
            EXPECT_EQ(std::ranges::count(kept, absent), 0) << c.name << ": " << absent;
        }
    }
}

TEST(ClipboardHistoryLimitsTest, DisplayOrderIsPinsFirstThenLatestUseOrCaptureWithTiesInPlace) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"pins first", {{"recent"}, {"pin", true, 5}}, {"pin", "recent"}},
        {"newest capture first", {{"older", false, 2}, {"newer", false, 1}}, {"newer", "older"}},
        {"a paste counts as the entry's time",
         {{"newer", false, 1}, {"pasted", false, 5, 1, 0.5}},
         {"pasted", "newer"}},
        {"equal keys keep their order",
         {{"first", false, 1}, {"second", false, 1}, {"third", false, 1}},
         {"first", "second", "third"}},
    };
    for (const Case& c : cases) {
        std::vector<ClipboardHistoryItem> items = itemsOf(c.entries);
        sortForDisplay(items);
        EXPECT_EQ(namesOf(items), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orv
