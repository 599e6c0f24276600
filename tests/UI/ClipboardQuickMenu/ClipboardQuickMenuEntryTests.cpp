#include "UI/ClipboardPanel/ClipboardQuickMenuEntry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

ClipboardHistoryItem item(ClipboardHistoryKind kind, const std::string& title, const std::string& subtitle) {
    ClipboardHistoryItem item;
    item.id = Uuid::random();
    item.kind = kind;
    item.title = title;
    item.subtitle = subtitle;
    return item;
}

TEST(ClipboardQuickMenuEntry, ALabelNumbersTheItemAndShowsTheSubtitleOfAnythingButText) {
    const struct {
        std::size_t index;
        ClipboardHistoryKind kind;
        const char* title;
        const char* subtitle;
        const char* label;
    } cases[] = {
        {0, ClipboardHistoryKind::image, "Image", "64 × 64", "1. Image \u00B7 64 × 64"},
        {0, ClipboardHistoryKind::file, "report.pdf", "2 files", "1. report.pdf \u00B7 2 files"},
        {0, ClipboardHistoryKind::text, "hello", "5 characters", "1. hello"},
        {0, ClipboardHistoryKind::other, "Clipboard item", "", "1. Clipboard item"},
        {8, ClipboardHistoryKind::text, "ninth", "", "9. ninth"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipboardQuickMenuEntry::labelOf(c.index, item(c.kind, c.title, c.subtitle)), c.label) << c.label;
    }
}

TEST(ClipboardQuickMenuEntry, EntriesAreTheFirstItemsUpToTheLimitEachOnItsDigit) {
    const struct {
        std::size_t items;
        std::size_t entries;
    } cases[] = {{12, 9}, {9, 9}, {3, 3}, {0, 0}};
    for (const auto& c : cases) {
        std::vector<ClipboardHistoryItem> items;
        for (std::size_t index = 0; index < c.items; ++index) {
            items.push_back(item(ClipboardHistoryKind::text, "copy " + std::to_string(index), ""));
        }

        const std::vector<ClipboardQuickMenuEntry> entries = ClipboardQuickMenuEntry::entries(pinnedFirst(items), 9);

        ASSERT_EQ(entries.size(), c.entries) << c.items;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            EXPECT_EQ(entries[index],
                      (ClipboardQuickMenuEntry{items[index].id, ClipboardQuickMenuEntry::labelOf(index, items[index]),
                                               std::to_string(index + 1)}))
                << c.items;
        }
    }
}

}  // namespace
}  // namespace orv
