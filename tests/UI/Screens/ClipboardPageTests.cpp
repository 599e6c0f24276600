#include "ClipboardPageDesk.hpp"
#include "ScreenTesting.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Settings/UILocale.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Screens/ClipboardPage.hpp"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

class ClipboardPageTest : public ::testing::Test {
protected:
    ClipboardPageTest() { ensureKitApplication(); }

    std::unique_ptr<ClipboardHistoryScreenView> makePage(const LocalizedBundle& texts = englishTexts()) {
        auto page = std::make_unique<ClipboardHistoryScreenView>(
            texts, ClipboardPageServices{desk_.settings, desk_.history, [this](QWidget*, const LocalizedBundle&) {
                                             ++pickerRuns_;
                                             if (whilePicking_) {
                                                 whilePicking_();
                                             }
                                             return chosen_;
                                         }});
        page->resize(760, 1400);
        page->show();
        settle();
        return page;
    }

    static OVButton* button(const QWidget& page, const std::string& title) {
        const std::vector<OVButton*> buttons = named<OVButton>(page, title);
        return buttons.empty() ? nullptr : buttons.front();
    }

    static std::string countBadge(const QWidget& page, const std::string& row) {
        return controlOfRow<OVBadge>(page, row)->content().text;
    }

    // The row's help text, which follows its label.
    static std::string help(const QWidget& page, const std::string& row) {
        const QList<QLabel*> labels = rowLabelled(page, row)->findChildren<QLabel*>();
        return labels.size() > 1 ? labels[1]->text().toStdString() : "";
    }

    static void choose(SelectControl* select, std::size_t option) {
        QTest::mouseClick(select, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(select->isPresented());
        QTest::mouseClick(select->rows()[option], Qt::LeftButton, {}, QPoint(10, 5));
        settle();
    }

    ClipboardPageDesk desk_;
    std::optional<std::string> chosen_;
    // What happens while the picker's own event loop runs.
    std::function<void()> whilePicking_;
    int pickerRuns_ = 0;
};

TEST_F(ClipboardPageTest, OneDayRemovesOldRecentEntriesAtOnceAndTheCountsFollowTheHistory) {
    desk_.copy("old pinned", true);
    desk_.copy("old");
    desk_.time.advance(2 * ClipboardPageDesk::kDay);
    desk_.copy("new");
    const auto page = makePage();
    EXPECT_EQ(countBadge(*page, "Recent"), "2");
    EXPECT_EQ(help(*page, "Recent"), "2 stored");

    choose(controlOfRow<SelectControl>(*page, "Keep recent items"), 0);

    EXPECT_EQ(desk_.settings.clipboardHistoryRetentionDays(), 1);
    EXPECT_EQ(desk_.titles(), (std::vector<std::string>{"old pinned", "new"}));
    EXPECT_EQ(countBadge(*page, "Pinned"), "1");
    EXPECT_EQ(countBadge(*page, "Recent"), "1");

    // A copy recorded while the page is shown is counted.
    desk_.copy("newer");
    settle();
    EXPECT_EQ(countBadge(*page, "Recent"), "2");
    EXPECT_EQ(help(*page, "Recent"), "2 stored");
}

TEST_F(ClipboardPageTest, ClearRecentWaitsForARecentEntry) {
    desk_.copy("pinned", true);
    const auto page = makePage();
    EXPECT_FALSE(button(*page, "Clear recent")->isEnabled());
    EXPECT_TRUE(button(*page, "Clear all")->isEnabled());
    click(button(*page, "Clear recent"));
    EXPECT_EQ(openConfirmation(*page), nullptr);

    desk_.copy("recent");
    settle();
    EXPECT_TRUE(button(*page, "Clear recent")->isEnabled());

    desk_.history.clearAllItems();
    settle();
    EXPECT_FALSE(button(*page, "Clear recent")->isEnabled());
    EXPECT_FALSE(button(*page, "Clear all")->isEnabled());
}

TEST_F(ClipboardPageTest, EachClearAsksFirstAndCancellingChangesNothing) {
    const struct {
        const char* button;
        const char* title;
        std::vector<std::string> kept;
    } cases[] = {
        {"Clear recent", "Clear recent clipboard history?", {"pinned"}},
        {"Clear all", "Clear all clipboard history?", {}},
    };
    for (const auto& c : cases) {
        desk_.history.clearAllItems();
        desk_.copy("pinned", true);
        desk_.copy("recent");
        const auto page = makePage();

        click(button(*page, c.button));
        QMessageBox* dialog = openConfirmation(*page);
        ASSERT_NE(dialog, nullptr) << c.button;
        EXPECT_EQ(dialog->text().toStdString(), c.title);
        answer(dialog, "Cancel");
        EXPECT_EQ(desk_.titles(), (std::vector<std::string>{"pinned", "recent"})) << c.button;

        click(button(*page, c.button));
        answer(openConfirmation(*page), c.button);
        EXPECT_EQ(desk_.titles(), c.kept) << c.button;
        EXPECT_EQ(openConfirmation(*page), nullptr) << c.button;
    }
}

TEST_F(ClipboardPageTest, AddingAndRemovingAnExcludedApp) {
    const auto page = makePage();
    ASSERT_NE(rowLabelled(*page, "Add an app"), nullptr);
    EXPECT_EQ(button(*page, "Remove"), nullptr);

    // A cancelled picker adds nothing.
    click(button(*page, "Add app\u2026"));
    EXPECT_EQ(pickerRuns_, 1);
    EXPECT_TRUE(desk_.settings.clipboardExcludedBundleIDs().empty());

    chosen_ = "org.mozilla.firefox";
    click(button(*page, "Add app\u2026"));
    EXPECT_EQ(desk_.settings.clipboardExcludedBundleIDs(), SettingsStore::IdentifierSet{"org.mozilla.firefox"});
    EXPECT_EQ(help(*page, "Firefox"), "org.mozilla.firefox");

    // Copies made in the excluded application are not kept.
    desk_.desktop.applications.activate("org.mozilla.firefox");
    desk_.copy("from the browser");
    EXPECT_TRUE(desk_.history.items().empty());

    click(button(*page, "Remove"));
    EXPECT_TRUE(desk_.settings.clipboardExcludedBundleIDs().empty());
    EXPECT_EQ(rowLabelled(*page, "Firefox"), nullptr);
    EXPECT_NE(rowLabelled(*page, "Add an app"), nullptr);
}

TEST_F(ClipboardPageTest, ChangesWhileThePickerIsOpenReachThePage) {
    const auto page = makePage();
    const QPointer<OVButton> add = button(*page, "Add app\u2026");
    bool buttonKeptThroughCopy = false;
    whilePicking_ = [&] {
        desk_.copy("copied meanwhile");
        settle();
        buttonKeptThroughCopy = !add.isNull();
        desk_.settings.setClipboardExcludedBundleIDs({"com.example.mail"});
        settle();
    };
    chosen_ = "org.mozilla.firefox";

    click(add);

    EXPECT_EQ(pickerRuns_, 1);
    EXPECT_TRUE(buttonKeptThroughCopy) << "the excluded applications do not follow the history";
    EXPECT_EQ(desk_.settings.clipboardExcludedBundleIDs(),
              (SettingsStore::IdentifierSet{"com.example.mail", "org.mozilla.firefox"}));
    EXPECT_EQ(help(*page, "Firefox"), "org.mozilla.firefox");
    EXPECT_EQ(countBadge(*page, "Recent"), "1");
}

TEST_F(ClipboardPageTest, ExcludedAppsShowTheirNamesAndIdentifiersUntranslated) {
    InMemoryUserDefaults russian;
    russian.set(kUILanguageKey, std::string("ru"));
    const LocalizedBundle texts(Bundle::main(), russian, [] { return SystemLanguages{{"en"}, "en_US"}; });
    desk_.settings.setClipboardExcludedBundleIDs({"com.1password.app"});

    const auto page = makePage(texts);

    ASSERT_NE(rowLabelled(*page, "App"), nullptr);
    EXPECT_EQ(help(*page, "App"), "com.1password.app");
    EXPECT_NE(rowLabelled(*page, "Добавить приложение"), nullptr);
}

}  // namespace
}  // namespace orv
