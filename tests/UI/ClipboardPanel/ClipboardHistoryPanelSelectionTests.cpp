#include "ClipboardPanelFixture.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelSelection.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

std::vector<ClipboardHistoryItem> numbered(const std::vector<int>& numbers) {
    std::vector<TestItem> rows;
    for (int number : numbers) {
        rows.push_back({.number = number});
    }
    return makeItems(rows);
}

std::optional<Uuid> idOf(std::optional<int> number) {
    return number ? std::optional(itemID(*number)) : std::nullopt;
}

TEST(ClipboardHistoryPanelSelection, MovingStopsAtBothEndsAndStartsFromTheFirstItem) {
    struct Case {
        const char* name;
        std::vector<int> list;
        std::optional<int> selected;
        int offset;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"down", {1, 2, 3}, 1, +1, 2},
        {"up", {1, 2, 3}, 3, -1, 2},
        {"down on the last stays", {1, 2, 3}, 3, +1, 3},
        {"up on the first stays", {1, 2, 3}, 1, -1, 1},
        {"far beyond the end stops there", {1, 2, 3}, 2, +7, 3},
        {"far before the start stops there", {1, 2, 3}, 2, -7, 1},
        {"no selection: the first", {1, 2, 3}, std::nullopt, +1, 1},
        {"no selection, up: the first too", {1, 2, 3}, std::nullopt, -1, 1},
        {"an unlisted selection: the first", {1, 2, 3}, 9, +1, 1},
        {"an empty list clears it", {}, 2, +1, std::nullopt},
        {"a single item", {4}, 4, +1, 4},
    };
    for (const Case& c : cases) {
        ClipboardHistoryPanelSelection selection;
        selection.selectedID.set(idOf(c.selected));
        selection.moveSelection(c.offset, numbered(c.list));
        EXPECT_EQ(numberOf(selection.selectedID.get()), c.expected) << c.name;
    }
}

TEST(ClipboardHistoryPanelSelection, ReconcilingKeepsAListedItemOrTakesTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> list;
        std::optional<int> selected;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"listed stays", {1, 2, 3}, 2, 2},
        {"gone: the first", {1, 3}, 2, 1},
        {"none: the first", {1, 3}, std::nullopt, 1},
        {"empty list: none", {}, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        ClipboardHistoryPanelSelection selection;
        selection.selectedID.set(idOf(c.selected));
        int published = 0;
        const Subscription watch = selection.selectedID.subscribe([&](const auto&) { ++published; });
        selection.reconcile(numbered(c.list));
        EXPECT_EQ(numberOf(selection.selectedID.get()), c.expected) << c.name;
        EXPECT_EQ(published, 1) << c.name;
    }
}

TEST(ClipboardHistoryPanelSelection, TheSelectedItemIsRepairedBeforeItIsReturned) {
    ClipboardHistoryPanelSelection selection;
    selection.selectedID.set(itemID(9));
    EXPECT_EQ(selection.selectedItem(numbered({4, 5}))->id, itemID(4));
    EXPECT_EQ(selection.selectedItem({}), std::nullopt);
    EXPECT_EQ(selection.selectedID.get(), std::nullopt);
}

TEST(ClipboardHistoryPanelSelection, OpeningSelectsThePreferredElseTheNewestUnpinnedCopy) {
    // Pinned 1 and 2, then recent 3 (older, used since) and 4 (newer), in display order.
    const auto items = makeItems({
        {.number = 1, .pinned = true, .createdAt = 900},
        {.number = 2, .pinned = true, .createdAt = 50},
        {.number = 3, .createdAt = 0},
        {.number = 4, .createdAt = 300},
    });
    const auto sameDates = makeItems({{.number = 5, .createdAt = 10}, {.number = 6, .createdAt = 10}});
    const auto allPinned = makeItems({{.number = 7, .pinned = true}, {.number = 8, .pinned = true}});
    struct Case {
        const char* name;
        const std::vector<ClipboardHistoryItem>& list;
        std::optional<int> preferred;
        std::optional<int> expected;
    };
    const std::vector<ClipboardHistoryItem> empty;
    const Case cases[] = {
        {"no preference: the newest unpinned", items, std::nullopt, 4},
        {"a preferred recent item", items, 3, 3},
        {"a preferred pinned item", items, 2, 2},
        {"an unlisted preference is ignored", items, 9, 4},
        {"equal dates: the first listed", sameDates, std::nullopt, 5},
        {"only pins: the first", allPinned, std::nullopt, 7},
        {"an empty list", empty, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberOf(defaultSelectionID(pinnedFirst(c.list), idOf(c.preferred))), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orv
