#include "ClipboardPanelFixture.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

struct ShownPanel {
    explicit ShownPanel(const std::vector<TestItem>& rows, std::optional<int> selected = std::nullopt) {
        history.set(rows);
        if (selected) {
            selection.selectedID.set(itemID(*selected));
        }
        view = std::make_unique<ClipboardHistoryPanelView>(
            history, selection, previews, englishTexts(),
            ClipboardHistoryPanelView::Actions{
                .onSelect = [this](const ClipboardHistoryItem& item) { used.push_back(item.id.bytes[15]); },
                .onExcludeApp = [this](const std::string& bundleID) { excluded.push_back(bundleID); },
                .onClose = [this] { ++closes; },
            });
        view->show();
        QApplication::processEvents();
    }

    std::vector<int> rowNumbers() const {
        std::vector<int> numbers;
        for (const ClipboardHistoryItemRow* row : view->rows()) {
            numbers.push_back(row->itemID().bytes[15]);
        }
        return numbers;
    }
    std::vector<int> selectedRows() const {
        std::vector<int> numbers;
        for (const ClipboardHistoryItemRow* row : view->rows()) {
            if (row->isSelected()) {
                numbers.push_back(row->itemID().bytes[15]);
            }
        }
        return numbers;
    }
    ClipboardHistoryItemRow* row(int number) const {
        for (ClipboardHistoryItemRow* shown : view->rows()) {
            if (shown->itemID() == itemID(number)) {
                return shown;
            }
        }
        return nullptr;
    }
    void type(const char* text) { QTest::keyClicks(view->searchField(), text); }
    void key(Qt::Key key) { QTest::keyClick(view->searchField(), key); }

    bool ready = (ensureKitApplication(), true);
    FakePanelHistory history;
    ClipboardHistoryPanelSelection selection;
    ClipboardPreviewCache previews;
    std::vector<int> used;
    std::vector<std::string> excluded;
    int closes = 0;
    std::unique_ptr<ClipboardHistoryPanelView> view;
};

const std::vector<TestItem> kHistory = {
    {.number = 1, .title = "alpha notes"},
    {.number = 2, .pinned = true, .title = "alpha pin"},
    {.number = 3, .title = "beta draft"},
};

TEST(ClipboardHistoryPanelView, ListsPinsFirstAndCountsTheWholeHistory) {
    ShownPanel panel(kHistory, 3);
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{3}));
    EXPECT_EQ(panel.view->countLine(), "Items: 3");
    EXPECT_EQ(panel.view->pinnedCount(), "1 pinned");

    // A search hides rows, never counts.
    panel.type("beta");
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{3}));
    EXPECT_EQ(panel.view->countLine(), "Items: 3");
    EXPECT_EQ(panel.view->pinnedCount(), "1 pinned");
    EXPECT_EQ(panel.history.recognitionRequests, 4);

    // Typing away the selected recent item selects the pinned one that still matches.
    panel.selection.searchQuery.set("");
    panel.type("alpha p");
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{2}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{2}));
    panel.row(2)->pinButton()->click();
    EXPECT_EQ(panel.view->pinnedCount(), "");
}

TEST(ClipboardHistoryPanelView, ShowsWhyThereIsNoList) {
    struct Case {
        const char* name;
        std::vector<TestItem> history;
        const char* query;
        QString emptyTitle;
        bool clearButton;
    };
    const Case cases[] = {
        {"empty history", {}, "", "Clipboard is empty", false},
        {"empty history, searched", {}, "x", "Clipboard is empty", true},
        {"nothing matches", kHistory, "gamma", "No results", true},
        {"spaces only list everything", kHistory, "  ", "", true},
    };
    for (const Case& c : cases) {
        ShownPanel panel(c.history);
        panel.type(c.query);
        EXPECT_EQ(panel.view->emptyStateTitle(), c.emptyTitle) << c.name;
        EXPECT_EQ(panel.view->clearButton()->isVisibleTo(panel.view.get()), c.clearButton) << c.name;
        EXPECT_EQ(panel.view->rows().empty(), !c.emptyTitle.isEmpty()) << c.name;
        // Return with nothing listed uses nothing.
        panel.key(Qt::Key_Return);
        EXPECT_EQ(panel.used.size(), c.emptyTitle.isEmpty() ? 1u : 0u) << c.name;
    }
}

TEST(ClipboardHistoryPanelView, UpDownAndReturnInTheSearchFieldChooseAndUseAnItem) {
    ShownPanel panel(kHistory, 2);
    panel.key(Qt::Key_Up);
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{2}));
    EXPECT_EQ(panel.view->lastAnnouncement(), "");

    panel.key(Qt::Key_Down);
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{1}));
    EXPECT_EQ(panel.view->lastAnnouncement(), "Selected clipboard item 2 of 3: Other · alpha notes");
    panel.key(Qt::Key_Down);
    panel.key(Qt::Key_Down);
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{3}));

    panel.key(Qt::Key_Return);
    EXPECT_EQ(panel.used, (std::vector<int>{3}));
}

TEST(ClipboardHistoryPanelView, ARowsSmallButtonsActOnThatItemAndPasteNothing) {
    ShownPanel panel(kHistory, 3);
    panel.row(1)->pinButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{3}));
    EXPECT_TRUE(panel.used.empty());

    // Removing the selected item selects the first listed one.
    panel.row(3)->removeButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{1}));
    EXPECT_TRUE(panel.used.empty());

    panel.row(2)->mainButton()->click();
    EXPECT_EQ(panel.used, (std::vector<int>{2}));
}

TEST(ClipboardHistoryPanelView, TheContextMenuStopsRecordingTheItemsApplication) {
    struct Case {
        std::optional<std::string> source;
        QString title;
    };
    const Case cases[] = {
        {"com.tinyspeck.slackmacgap", "Don't save from Slackmacgap"},
        {" ", "Don't save from  "},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ShownPanel panel({{.number = 1, .source = c.source}});
        ClipboardHistoryItemRow* row = panel.row(1);
        EXPECT_EQ(row->excludeTitle(), c.title);
        row->chooseExclude();
        EXPECT_EQ(panel.excluded, c.source ? std::vector<std::string>{*c.source} : std::vector<std::string>{});
        EXPECT_TRUE(panel.used.empty());
    }
}

// The context menu the row has open, if any.
QMenu* openMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

void openContextMenu(QWidget* row) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(row, &event);
}

TEST(ClipboardHistoryPanelView, TheContextMenuOutlivesARebuildOfTheList) {
    for (const bool rebuildFirst : {false, true}) {
        ShownPanel panel({{.number = 1, .source = "com.example.mail"}});
        openContextMenu(panel.row(1));
        const QPointer<QMenu> menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        const QPointer<QAction> exclude = menu->actions().front();
        if (rebuildFirst) {
            panel.history.set({{.number = 2, .source = "com.example.mail"}});
            // The old list goes on the next turn of the event loop.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(panel.row(1), nullptr);
        }
        if (exclude) {
            exclude->trigger();
        }
        if (menu) {
            menu->close();
        }
        QApplication::processEvents();
        EXPECT_EQ(panel.excluded,
                  rebuildFirst ? std::vector<std::string>{} : std::vector<std::string>{"com.example.mail"});
        EXPECT_EQ(openMenu(), nullptr);
    }
}

TEST(ClipboardHistoryPanelView, TheListScrollsOnlyWhenTheSelectionMoves) {
    std::vector<TestItem> many;
    for (int number = 1; number <= 20; ++number) {
        many.push_back({.number = number});
    }
    ShownPanel panel(many, 20);
    QScrollBar* scroll = panel.view->list()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), 0);

    panel.key(Qt::Key_Up);
    QWidget* row = panel.row(19);
    const QRect shown = QRect(row->mapTo(panel.view->list()->viewport(), QPoint()), row->size());
    EXPECT_TRUE(panel.view->list()->viewport()->rect().contains(shown)) << shown.y();
}

TEST(ClipboardHistoryPanelView, AListNarrowedBySearchShowsTheSelection) {
    std::vector<TestItem> many;
    for (int number = 1; number <= 40; ++number) {
        many.push_back({.number = number, .title = number < 10 ? "alpha" : "omega"});
    }
    ShownPanel panel(many, 11);
    panel.key(Qt::Key_Up);
    ASSERT_EQ(panel.selectedRows(), (std::vector<int>{10}));
    ASSERT_GT(panel.view->list()->verticalScrollBar()->value(), 0);

    panel.type("omega");
    QApplication::processEvents();

    ASSERT_EQ(panel.selectedRows(), (std::vector<int>{10}));
    QWidget* row = panel.row(10);
    const QRect shown = QRect(row->mapTo(panel.view->list()->viewport(), QPoint()), row->size());
    EXPECT_TRUE(panel.view->list()->viewport()->rect().contains(shown)) << shown.y();
}

TEST(ClipboardHistoryPanelView, TheClearButtonEmptiesTheSearchAndKeepsTheKeyboardThere) {
    ShownPanel panel(kHistory);
    panel.view->activateWindow();
    panel.type("beta");
    ASSERT_TRUE(panel.view->clearButton()->isVisible());
    panel.view->clearButton()->click();
    EXPECT_EQ(panel.selection.searchQuery.get(), "");
    EXPECT_EQ(panel.view->searchField()->text(), "");
    EXPECT_FALSE(panel.view->clearButton()->isVisible());
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(panel.view->searchField()->hasFocus());
}

}  // namespace
}  // namespace orv
