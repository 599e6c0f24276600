#include "App/ControllerDesk.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Clipboard/ClipboardPasteTargetResolver.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "UI/ClipboardPanel/ClipboardQuickMenuPresenter.hpp"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr const char* kBrowser = "com.example.browser";

// The program over the simulated desktop with the clipboard history on, and the quick menu over its history.
// The notes application is in front; a browser with a field of its own stands by.
class QuickMenuTest : public ::testing::Test {
protected:
    QuickMenuTest() {
        ensureKitApplication();
        desk.settings.setClipboardHistoryEnabled(true);
        desk.launch();
        presenter = std::make_unique<ClipboardQuickMenuPresenter>(history(), resolver, englishTexts());
    }

    ClipboardHistoryStore& history() { return desk.controller->clipboardHistory(); }

    // Copied in the application in front and seen by the history's next poll.
    void copy(const std::string& text) {
        desk.desktop.pasteboard.copyText(text);
        desk.time.advance(1);
    }

    void pin(const std::string& title) {
        history().togglePin(std::ranges::find(history().items(), title, &ClipboardHistoryItem::title)->id);
    }

    void bringBrowserForward() { desk.desktop.applications.activate(kBrowser).focusedField.emplace(); }

    // As the lines read on screen.
    static std::vector<std::string> titles(const QMenu& menu) {
        std::vector<std::string> titles;
        for (const QAction* action : menu.actions()) {
            titles.push_back(action->iconText().toStdString());
        }
        return titles;
    }

    ControllerDesk desk;
    SimApplicationProcess ownProcess;
    ClipboardPasteTargetResolver resolver{desk.simulated.platform().pasteTargets, ownProcess};
    std::unique_ptr<ClipboardQuickMenuPresenter> presenter;
};

TEST_F(QuickMenuTest, PinnedItemsComeFirstAndOnlyNineAreListedEachOnItsDigit) {
    for (int index = 1; index <= 11; ++index) {
        copy("copy " + std::to_string(index));
    }
    copy("salt & pepper");
    pin("copy 1");
    pin("copy 2");

    const std::unique_ptr<QMenu> menu = presenter->makeMenu();

    EXPECT_EQ(titles(*menu),
              (std::vector<std::string>{"1. copy 2", "2. copy 1", "3. salt & pepper", "4. copy 11", "5. copy 10",
                                        "6. copy 9", "7. copy 8", "8. copy 7", "9. copy 6"}));
    for (int index = 0; index < 9; ++index) {
        const QAction* action = menu->actions()[index];
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_1 + index)) << index;
        EXPECT_TRUE(action->isEnabled()) << index;
    }
}

TEST_F(QuickMenuTest, AnEmptyHistoryGivesOneLineThatDoesNothing) {
    presenter->captureTarget();
    const std::unique_ptr<QMenu> menu = presenter->makeMenu();

    ASSERT_EQ(titles(*menu), std::vector<std::string>{"No clipboard items"});
    QAction* line = menu->actions().front();
    EXPECT_FALSE(line->isEnabled());
    EXPECT_TRUE(line->shortcut().isEmpty());
    line->trigger();
    desk.time.settle();
    EXPECT_EQ(desk.fieldText(), "");
}

TEST_F(QuickMenuTest, ACopyMadeSinceTheLastPollIsListedCreditedToTheCapturedApplication) {
    const struct {
        const char* name;
        bool notesExcluded;
        bool polledAndCleared;
        std::vector<std::string> titles;
    } cases[] = {
        {"listed at once", false, false, {"1. fresh"}},
        {"not recorded when the captured application is excluded", true, false, {"No clipboard items"}},
        {"not recorded again once seen", false, true, {"No clipboard items"}},
    };
    for (const auto& c : cases) {
        history().clearAllItems();
        desk.desktop.applications.activate(ControllerDesk::kNotes);
        desk.settings.setClipboardExcludedBundleIDs(
            c.notesExcluded ? SettingsStore::IdentifierSet{ControllerDesk::kNotes} : SettingsStore::IdentifierSet{});
        if (c.polledAndCleared) {
            copy("fresh");
            history().clearAllItems();
        }
        presenter->captureTarget();
        bringBrowserForward();
        if (!c.polledAndCleared) {
            desk.desktop.pasteboard.copyText("fresh");
        }

        const std::unique_ptr<QMenu> menu = presenter->makeMenu();

        EXPECT_EQ(titles(*menu), c.titles) << c.name;
        if (!history().items().empty()) {
            EXPECT_EQ(history().items().front().sourceBundleID, std::string(ControllerDesk::kNotes)) << c.name;
        }
    }
}

TEST_F(QuickMenuTest, ADigitPastesIntoTheCapturedApplicationUnlessTheItemIsGone) {
    const struct {
        const char* name;
        bool removedWhileOpen;
        std::string pasted;
    } cases[] = {
        {"pasted", false, "beta"},
        {"removed while the menu was open", true, ""},
    };
    for (const auto& c : cases) {
        history().clearAllItems();
        desk.desktop.applications.activate(ControllerDesk::kNotes).focusedField.emplace();
        for (const char* text : {"alpha", "beta", "gamma"}) {
            copy(text);
        }
        presenter->captureTarget();
        bringBrowserForward();
        presenter->popUp();
        QMenu* menu = presenter->shownMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << c.name;
        if (c.removedWhileOpen) {
            history().removeItem(history().items()[1]);
        }

        QTest::keyClick(menu, Qt::Key_2);
        desk.time.settle();

        EXPECT_FALSE(menu->isVisible()) << c.name;
        EXPECT_EQ(desk.fieldText(), c.pasted) << c.name;
        EXPECT_EQ(desk.desktop.applications.find(kBrowser)->focusedField->text, "") << c.name;
    }
}

}  // namespace
}  // namespace orv
