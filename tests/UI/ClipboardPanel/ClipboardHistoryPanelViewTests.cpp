#include "ClipboardPanelFixture.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryList.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

struct ShownPanel {
    explicit ShownPanel(const std::vector<TestItem>& rows, std::optional<int> selected = std::nullopt) {
        history.set(rows);
        if (selected) {
            selection.selectedID.set(itemID(*selected));
        }
        open();
    }

    void open() {
        view = std::make_unique<ClipboardHistoryPanelView>(
            history, selection, caches, englishTexts(),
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
        for (const Uuid& id : view->rows()) {
            numbers.push_back(id.bytes[15]);
        }
        return numbers;
    }
    std::vector<int> selectedRows() const {
        std::vector<int> numbers;
        for (const Uuid& id : view->rows()) {
            if (view->list()->rows().selectedID() == id) {
                numbers.push_back(id.bytes[15]);
            }
        }
        return numbers;
    }
    // Where the item's row lies in the list's viewport.
    QRect box(int number) const { return view->list()->itemBox(itemID(number)).value_or(QRect()); }
    QWidget* viewport() const { return view->list()->viewport(); }
    // A click where a person would click that part of the item's row.
    void click(int number, ClipboardHistoryItemRow::Part part) {
        const QRect row = box(number);
        const QPoint at = part == ClipboardHistoryItemRow::Part::pin      ? ClipboardHistoryItemRow::pinButton(row).center()
                          : part == ClipboardHistoryItemRow::Part::remove ? ClipboardHistoryItemRow::removeButton(row).center()
                                                                          : QPoint(row.x() + 30, row.center().y());
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at);
    }
    void type(const char* text) { QTest::keyClicks(view->searchField(), text); }
    void key(Qt::Key key) { QTest::keyClick(view->searchField(), key); }

    bool ready = (ensureKitApplication(), true);
    FakePanelHistory history;
    ClipboardHistoryPanelSelection selection;
    ClipboardPanelCaches caches{history};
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
    panel.click(2, ClipboardHistoryItemRow::Part::pin);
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
    panel.click(1, ClipboardHistoryItemRow::Part::pin);
    QApplication::processEvents();
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{3}));
    EXPECT_TRUE(panel.used.empty());

    // Removing the selected item selects the first listed one.
    panel.click(3, ClipboardHistoryItemRow::Part::remove);
    QApplication::processEvents();
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(panel.selectedRows(), (std::vector<int>{1}));
    EXPECT_TRUE(panel.used.empty());

    // Outside a row, and from a press that ends on another row, nothing is used.
    QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, QPoint(4, panel.box(2).center().y()));
    QTest::mousePress(panel.viewport(), Qt::LeftButton, {}, panel.box(1).center());
    QTest::mouseRelease(panel.viewport(), Qt::LeftButton, {}, panel.box(2).center());
    EXPECT_TRUE(panel.used.empty());

    panel.click(2, ClipboardHistoryItemRow::Part::use);
    EXPECT_EQ(panel.used, (std::vector<int>{2}));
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

void openContextMenu(const ShownPanel& panel, int number) {
    const QPoint at = panel.box(number).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, panel.viewport()->mapToGlobal(at));
    QApplication::sendEvent(panel.viewport(), &event);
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
        openContextMenu(panel, 1);
        const QPointer<QMenu> menu = openMenu();
        ASSERT_EQ(menu != nullptr, c.source.has_value()) << c.title.toStdString();
        if (menu) {
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().front()->text(), c.title);
            menu->actions().front()->trigger();
            menu->close();
            QApplication::processEvents();
        }
        EXPECT_EQ(panel.excluded, c.source ? std::vector<std::string>{*c.source} : std::vector<std::string>{});
        EXPECT_TRUE(panel.used.empty());
    }
}

TEST(ClipboardHistoryPanelView, TheContextMenuOutlivesARebuildOfTheList) {
    for (const bool rebuildFirst : {false, true}) {
        ShownPanel panel({{.number = 1, .source = "com.example.mail"}});
        openContextMenu(panel, 1);
        const QPointer<QMenu> menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        const QPointer<QAction> exclude = menu->actions().front();
        if (rebuildFirst) {
            panel.history.set({{.number = 2, .source = "com.example.mail"}});
            ASSERT_EQ(panel.rowNumbers(), std::vector<int>{2});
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

// The empty state follows the history while the search matches nothing: what it shows then is what a panel
// opened on that history shows.
TEST(ClipboardHistoryPanelView, AnEmptyStateShownAgainShowsWhyThereIsNoListNow) {
    struct Case {
        const char* name;
        std::vector<TestItem> before;
        std::vector<TestItem> after;
    };
    const Case cases[] = {
        {"nothing matched, then the history was emptied", kHistory, {}},
        {"the history was empty, then gained items that do not match", {}, kHistory},
    };
    // Without the search field's cursor, which only the panel opened last has.
    const auto drawn = [](ShownPanel& panel) {
        panel.view->searchField()->clearFocus();
        QApplication::processEvents();
        return panel.view->grab().toImage();
    };
    for (const Case& c : cases) {
        ShownPanel panel(c.before);
        panel.type("gamma");
        const QImage before = drawn(panel);
        panel.history.set(c.after);
        ShownPanel fresh(c.after);
        fresh.type("gamma");
        const QImage after = drawn(panel);
        EXPECT_EQ(after, drawn(fresh)) << c.name;
        EXPECT_NE(after, before) << c.name;
    }
}

TEST(ClipboardHistoryPanelView, AChangeWhileThePanelIsClosedIsSearchedAtTheNextOpening) {
    ShownPanel panel(kHistory);
    panel.type("gamma");
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{}));

    panel.view.reset();
    panel.history.set({{.number = 1, .title = "alpha notes"},
                       {.number = 2, .pinned = true, .title = "alpha pin"},
                       {.number = 3, .title = "gamma draft"}});
    panel.open();
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{3}));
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
    const QRect shown = panel.box(19);
    EXPECT_TRUE(panel.viewport()->rect().contains(shown)) << shown.y();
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
    const QRect shown = panel.box(10);
    EXPECT_TRUE(panel.viewport()->rect().contains(shown)) << shown.y();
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

std::vector<TestItem> numbered(int count) {
    std::vector<TestItem> items;
    for (int number = 1; number <= count; ++number) {
        items.push_back({.number = number, .pinned = number % 7 == 0, .source = "com.example.mail"});
    }
    return items;
}

// A full history costs the panel no more widgets than a single copy: rows are drawn, not built.
TEST(ClipboardHistoryPanelView, AFullHistoryMakesNoWidgetPerItem) {
    ShownPanel one(numbered(1));
    ShownPanel full(numbered(120));
    EXPECT_EQ(full.view->findChildren<QWidget*>().size(), one.view->findChildren<QWidget*>().size());
    EXPECT_EQ(full.rowNumbers().size(), 120u);
}

TEST(ClipboardHistoryPanelView, EachRowIsSpokenWithItsLabelValueHintAndSelection) {
    ShownPanel panel({{.number = 1, .title = "alpha notes", .subtitle = "11 chars", .kind = ClipboardHistoryKind::text},
                      {.number = 2, .pinned = true, .title = "beta"}},
                     1);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel.view->list());
    ASSERT_NE(list, nullptr);
    // PINNED, beta, RECENT, alpha notes.
    ASSERT_EQ(list->childCount(), 4);
    EXPECT_EQ(list->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "PINNED");

    QAccessibleInterface* alpha = list->child(3);
    EXPECT_EQ(alpha->role(), QAccessible::ListItem);
    EXPECT_EQ(alpha->text(QAccessible::Name), "alpha notes");
    EXPECT_EQ(alpha->text(QAccessible::Value), "Text · alpha notes · 11 chars");
    EXPECT_EQ(alpha->text(QAccessible::Help), "Paste from clipboard");
    EXPECT_TRUE(alpha->state().selected);
    EXPECT_FALSE(list->child(1)->state().selected);
    EXPECT_EQ(list->indexOfChild(alpha), 3);

    QAccessibleActionInterface* actions = alpha->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->localizedActionDescription("pin"), "Pin clipboard item Text · alpha notes · 11 chars");
    EXPECT_EQ(actions->localizedActionDescription("remove"), "Remove clipboard item Text · alpha notes · 11 chars");
    actions->doAction("pin");
    EXPECT_EQ(panel.rowNumbers(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(panel.used.empty());
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(panel.used, std::vector<int>{1});
}

std::vector<std::uint8_t> pngOf(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The list keeps each row's fitted texts until what they show changes: the title, the details, the recognised
// text that arrives after the copy, the kind.
TEST(ClipboardHistoryItemRow, ItsTextsAreFittedAgainWhenWhatTheyShowChanges) {
    ensureKitApplication();
    const TestItem shot{.number = 1, .title = "Screenshot", .subtitle = "PNG, 120 KB", .kind = ClipboardHistoryKind::image};
    const auto changed = [&shot](const std::function<void(TestItem&)>& change) {
        TestItem row = shot;
        change(row);
        return row;
    };
    struct Change {
        const char* what;
        TestItem row;
    };
    const std::vector<Change> changes = {
        {"title", changed([](TestItem& row) { row.title = "Screenshot 2"; })},
        {"details", changed([](TestItem& row) { row.subtitle = "PNG, 121 KB"; })},
        {"recognised text", changed([](TestItem& row) { row.ocrText = "Invoice 1042"; })},
        {"kind", changed([](TestItem& row) { row.kind = ClipboardHistoryKind::file; })},
    };
    const auto sourceOf = [](const TestItem& row) {
        const ClipboardHistoryItem item = makeItem(row);
        return ClipboardHistoryItemRow(item, englishTexts()).textsSource();
    };
    EXPECT_EQ(sourceOf(shot), sourceOf(shot));
    for (const Change& change : changes) {
        EXPECT_NE(sourceOf(change.row), sourceOf(shot)) << change.what;
    }

    const ClipboardHistoryItem recognised = makeItem(changes[2].row);
    const ClipboardRowTexts texts = ClipboardHistoryItemRow(recognised, englishTexts()).texts(500);
    ASSERT_EQ(texts.titleLines.size(), 1u);
    EXPECT_EQ(texts.titleLines.front().text(), "Screenshot");
    ASSERT_EQ(texts.details.size(), 5u);
    EXPECT_EQ(texts.details.back().text.text(), "Invoice 1042");
}

TEST(ClipboardPreviewCache, KeepsTheRecentlyDrawnPreviewsWithinItsBudget) {
    ensureKitApplication();
    ClipboardPreviewCache previews(32 << 10);
    std::vector<ClipboardHistoryItem> items;
    for (int number = 1; number <= 12; ++number) {
        ClipboardHistoryItem item = makeItem({.number = number, .kind = ClipboardHistoryKind::image});
        item.payloadID = itemID(number);
        item.imagePreviewData = pngOf({160, 100});
        items.push_back(std::move(item));
    }
    for (const ClipboardHistoryItem& item : items) {
        // Covers the square, aspect ratio kept.
        EXPECT_EQ(previews.preview(item, 42, 1).size(), QSize(67, 42));
        EXPECT_GT(previews.bytes(), 0u);
        EXPECT_LE(previews.bytes(), std::size_t{32 << 10});
    }
    ClipboardHistoryItem broken = items[0];
    broken.imagePreviewData = std::vector<std::uint8_t>{1, 2, 3};
    EXPECT_TRUE(previews.preview(broken, 42, 2).isNull());
}

// The list draws its rows from pictures kept from their last painting: a row drawn again, after its item changed or
// after it moved, must show what a list never drawn before shows in the same state.
TEST(ClipboardHistoryPanelView, ARowDrawnAgainShowsItsItemAsItIsNow) {
    const auto history = [] {
        std::vector<ClipboardHistoryItem> items = makeItems({
            {.number = 1, .title = "alpha notes", .plainText = "alpha notes"},
            {.number = 2, .pinned = true, .title = "alpha pin"},
            {.number = 3, .title = "Screenshot", .subtitle = "PNG, 12 KB", .kind = ClipboardHistoryKind::image},
            {.number = 4, .title = "beta draft"},
        });
        items[2].payloadID = itemID(3);
        return items;
    };
    struct Change {
        const char* what;
        void (*change)(std::vector<ClipboardHistoryItem>& items, ClipboardHistoryPanelSelection& selection);
    };
    const Change changes[] = {
        {"another row selected", [](auto&, auto& selection) { selection.selectedID.set(itemID(4)); }},
        {"a row unpinned", [](auto& items, auto&) { items[1].isPinned = false; }},
        {"a row renamed", [](auto& items, auto&) { items[0].title = "alpha notes, renamed"; }},
        {"a picture's text recognised", [](auto& items, auto&) { items[2].ocrText = "Invoice 1042"; }},
        {"a picture's preview made", [](auto& items, auto&) { items[2].imagePreviewData = pngOf({160, 100}); }},
        {"the rows moved by a search and back", [](auto&, auto& selection) {
             selection.searchQuery.set("beta");
             QApplication::processEvents();
             selection.searchQuery.set("");
         }},
    };
    const auto drawn = [](ShownPanel& panel) {
        QApplication::processEvents();
        return panel.viewport()->grab().toImage();
    };
    for (const Change& change : changes) {
        ShownPanel panel({}, 1);
        panel.history.setItems(history());
        const QImage before = drawn(panel);

        std::vector<ClipboardHistoryItem> items = history();
        change.change(items, panel.selection);
        panel.history.setItems(items);
        const QImage after = drawn(panel);

        ShownPanel fresh({}, 1);
        fresh.history.setItems(items);
        fresh.selection.selectedID.set(panel.selection.selectedID.get());
        EXPECT_EQ(after, drawn(fresh)) << change.what;
        if (std::string_view(change.what) != "the rows moved by a search and back") {
            EXPECT_NE(after, before) << change.what;
        }
    }
}

}  // namespace
}  // namespace orv
