#include "ClipboardPanelFixture.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelModel.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Display order of the history: recent 1, pinned 2, recent 3, pinned 4; the panel lists the pins first.
const std::vector<TestItem> kMixedHistory = {
    {.number = 1, .title = "alpha notes"},
    {.number = 2, .pinned = true, .title = "alpha pin"},
    {.number = 3, .title = "beta draft"},
    {.number = 4, .pinned = true, .title = "beta pin"},
};

struct Panel {
    explicit Panel(std::vector<TestItem> rows, const char* language = "en") : language(language) { history.set(rows); }

    const char* language;
    FakePanelHistory history;
    ClipboardHistoryPanelSelection selection;
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [this] { return SystemLanguages{{language}, "en_US"}; }};
    ClipboardHistoryPanelModel model{history, selection, texts};
};

TEST(ClipboardHistoryPanelModel, ListsPinsFirstAndSplitsTheMatchesIntoSections) {
    struct Case {
        const char* query;
        std::vector<int> visible;
        std::vector<int> pinned;
        std::vector<int> recent;
    };
    const Case cases[] = {
        {"", {2, 4, 1, 3}, {2, 4}, {1, 3}},
        {"alpha", {2, 1}, {2}, {1}},
        {"PIN", {2, 4}, {2, 4}, {}},
        {"draft", {3}, {}, {3}},
        {"gamma", {}, {}, {}},
    };
    for (const Case& c : cases) {
        Panel panel(kMixedHistory);
        panel.selection.searchQuery.set(c.query);
        EXPECT_EQ(numbersOf(panel.model.visibleItems()), c.visible) << c.query;
        EXPECT_EQ(numbersOf(panel.model.visiblePinnedItems()), c.pinned) << c.query;
        EXPECT_EQ(numbersOf(panel.model.visibleRecentItems()), c.recent) << c.query;
    }
}

TEST(ClipboardHistoryPanelModel, TheSelectionFollowsTheVisibleList) {
    struct Case {
        const char* name;
        std::optional<int> selected;
        const char* query;
        // What the history becomes after the query.
        std::optional<std::vector<TestItem>> newHistory;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"a still listed item stays", 3, "beta", std::nullopt, 3},
        {"a hidden recent item gives way to the matching pin", 1, "beta", std::nullopt, 4},
        {"no match: nothing", 1, "gamma", std::nullopt, std::nullopt},
        {"the selected item removed: the first", 2, "", std::vector{kMixedHistory[0], kMixedHistory[2]}, 1},
        {"another item removed: it stays", 3, "", std::vector{kMixedHistory[0], kMixedHistory[2]}, 3},
        {"the history emptied: nothing", 3, "", std::vector<TestItem>{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Panel panel(kMixedHistory);
        panel.selection.selectedID.set(itemID(*c.selected));
        panel.selection.searchQuery.set(c.query);
        if (c.newHistory) {
            panel.history.set(*c.newHistory);
        }
        EXPECT_EQ(numberOf(panel.selection.selectedID.get()), c.expected) << c.name;
    }
}

TEST(ClipboardHistoryPanelModel, AnUnchangedListLeavesTheSelectionAlone) {
    Panel panel(kMixedHistory);
    panel.selection.selectedID.set(itemID(3));
    // Spaces filter nothing, so the list is the same and a selection made elsewhere is not overridden.
    panel.selection.searchQuery.set("  ");
    panel.history.set(kMixedHistory);
    EXPECT_EQ(numberOf(panel.selection.selectedID.get()), 3);
}

TEST(ClipboardHistoryPanelModel, HeaderCountsAndEmptyStates) {
    struct Case {
        const char* language;
        std::vector<TestItem> history;
        const char* query;
        const char* countLine;
        std::optional<std::string> pinnedCount;
        std::optional<ClipboardPanelEmptyState> emptyState;
    };
    const ClipboardPanelEmptyState emptyEn{"doc.on.clipboard", "Clipboard is empty",
                                           "Copy text or an image, then open history again."};
    const ClipboardPanelEmptyState noResultsEn{"magnifyingglass", "No results", "Nothing matches your search."};
    const ClipboardPanelEmptyState noResultsRu{"magnifyingglass", "Ничего не найдено",
                                               "Поиску ничего не соответствует."};
    const Case cases[] = {
        {"en", {}, "", "Items: 0", std::nullopt, emptyEn},
        {"en", {}, "alpha", "Items: 0", std::nullopt, emptyEn},
        {"en", kMixedHistory, "", "Items: 4", "2 pinned", std::nullopt},
        // The search hides items but not from the counts.
        {"en", kMixedHistory, "draft", "Items: 4", "2 pinned", std::nullopt},
        {"en", kMixedHistory, "gamma", "Items: 4", "2 pinned", noResultsEn},
        {"en", {kMixedHistory[0]}, "", "Items: 1", std::nullopt, std::nullopt},
        {"ru", kMixedHistory, "gamma", "Записей: 4", "Закреплено: 2", noResultsRu},
    };
    for (const Case& c : cases) {
        Panel panel(c.history, c.language);
        panel.selection.searchQuery.set(c.query);
        const std::string name = std::string(c.language) + " " + c.countLine + " '" + c.query + "'";
        EXPECT_EQ(panel.model.countLine(), c.countLine) << name;
        EXPECT_EQ(panel.model.pinnedCountText(), c.pinnedCount) << name;
        EXPECT_EQ(panel.model.emptyState(), c.emptyState) << name;
    }
}

TEST(ClipboardHistoryPanelModel, UpAndDownTellWhetherTheSelectionMoved) {
    struct Case {
        const char* name;
        std::vector<TestItem> history;
        std::optional<int> selected;
        int offset;
        bool moved;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"down from the first pin", kMixedHistory, 2, +1, true, 4},
        {"down on the last", kMixedHistory, 3, +1, false, 3},
        {"up on the first", kMixedHistory, 2, -1, false, 2},
        {"nothing selected yet", kMixedHistory, std::nullopt, +1, true, 2},
        {"an empty history", {}, std::nullopt, +1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        Panel panel(c.history);
        panel.selection.selectedID.set(c.selected ? std::optional(itemID(*c.selected)) : std::nullopt);
        EXPECT_EQ(panel.model.moveSelection(c.offset), c.moved) << c.name;
        EXPECT_EQ(numberOf(panel.selection.selectedID.get()), c.expected) << c.name;
    }
}

TEST(ClipboardHistoryPanelModel, ReturnPastesOnlyAListedItem) {
    Panel panel(kMixedHistory);
    panel.selection.selectedID.set(itemID(1));
    panel.selection.searchQuery.set("beta");
    EXPECT_EQ(numberOf(panel.model.itemToPaste()->id), 4);
    panel.selection.searchQuery.set("gamma");
    EXPECT_EQ(panel.model.itemToPaste(), std::nullopt);
    Panel empty({});
    EXPECT_EQ(empty.model.itemToPaste(), std::nullopt);
}

TEST(ClipboardHistoryPanelModel, ExitEmptiesAnySearchBeforeClosing) {
    for (const char* query : {"alpha", "   "}) {
        Panel panel(kMixedHistory);
        panel.selection.searchQuery.set(query);
        EXPECT_TRUE(panel.model.showsClearButton()) << '"' << query << '"';
        EXPECT_EQ(panel.model.exit(), ClipboardPanelExit::searchCleared) << '"' << query << '"';
        EXPECT_EQ(panel.selection.searchQuery.get(), "");
        EXPECT_FALSE(panel.model.showsClearButton());
        EXPECT_EQ(panel.model.exit(), ClipboardPanelExit::closePanel);
    }
}

TEST(ClipboardHistoryPanelModel, TypingAsksForTheTextOfImages) {
    Panel panel(kMixedHistory);
    for (const char* query : {"a", "al", "", " "}) {
        panel.selection.searchQuery.set(query);
    }
    EXPECT_EQ(panel.history.recognitionRequests, 3);
}

}  // namespace
}  // namespace orv
