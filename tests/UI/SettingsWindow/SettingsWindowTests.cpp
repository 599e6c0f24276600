#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/UILocale.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/OVSidebar.hpp"
#include "UI/SettingsWindow/OVSidebarItem.hpp"
#include "UI/SettingsWindow/SettingsNavigation.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv {
namespace {

// The language lives in the defaults the texts are read from, as the settings store keeps it.
class FakeModel final : public SettingsWindowModel {
public:
    explicit FakeModel(InMemoryUserDefaults& defaults) : defaults_(defaults) {}

    bool keyboardEventTapRequired() const override { return tapRequired; }
    std::string uiLanguageRaw() const override { return defaults_.string(kUILanguageKey).value_or(""); }
    Subscription observeUiLanguage(std::function<void()> observer) override {
        return changed_.connect([observer = std::move(observer)] { observer(); });
    }

    // Like the store: observers hear of the write before the value is there.
    void setLanguage(const std::string& code) {
        changed_.send();
        defaults_.set(kUILanguageKey, code);
    }

    Observable<PermissionStatus>& accessibilityStatus() override { return accessibility_; }
    Observable<PermissionStatus>& inputMonitoringStatus() override { return inputMonitoring_; }
    Observable<bool>& permissionsNeeded() override { return permissionMissing; }
    Observable<bool>& isMonitorRunning() override { return monitorRunning_; }
    Observable<PasswordFieldRecognition>& passwordFieldRecognition() override { return recognition_; }
    void setEnabled(bool, bool) override {}

    bool tapRequired = false;
    Observable<bool> permissionMissing{false};

private:
    Observable<PermissionStatus> accessibility_{PermissionStatus::denied};
    Observable<PermissionStatus> inputMonitoring_{PermissionStatus::denied};
    Observable<bool> monitorRunning_{false};
    Observable<PasswordFieldRecognition> recognition_{PasswordFieldRecognition::recognised};
    InMemoryUserDefaults& defaults_;
    Signal<> changed_;
};

// A page with state of its own, counting how many views of it exist.
struct PageCounter {
    int made = 0;
    int alive = 0;
};

class CountedPage : public QLineEdit {
public:
    explicit CountedPage(PageCounter& counter) : counter_(counter) {
        ++counter_.made;
        ++counter_.alive;
    }
    ~CountedPage() override { --counter_.alive; }

private:
    PageCounter& counter_;
};

class SettingsWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }

    SettingsWindowTest() {
        pages_.registerPage(OVScreen::terms, [this](const LocalizedBundle&) { return new CountedPage(terms_); });
        pages_.registerPage(OVScreen::battery, [this](const LocalizedBundle&) { return new CountedPage(battery_); });
    }
    // Pages left behind are deleted on a later turn; they must go while their counters still exist.
    ~SettingsWindowTest() override {
        window_.reset();
        settle();
    }

    SettingsWindow& open(std::optional<OVScreen> requested = std::nullopt) {
        window_ = std::make_unique<SettingsWindow>(SettingsView::Parts{model_, pages_, texts_}, requested);
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    OVScreen active() const { return window_->view()->active(); }

    OVSidebarItem* row(OVScreen screen) const {
        for (OVSidebarItem* item : window_->view()->sidebar()->items()) {
            if (item->item() == screen) {
                return item;
            }
        }
        return nullptr;
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    FakeModel model_{defaults_};
    PageCounter terms_;
    PageCounter battery_;
    SettingsPageRegistry pages_;
    std::unique_ptr<SettingsWindow> window_;
};

TEST_F(SettingsWindowTest, ClickingASidebarRowShowsItsPageAndMarksOnlyThatRow) {
    open();
    ASSERT_EQ(active(), OVScreen::impact);
    QTest::mouseClick(row(OVScreen::battery), Qt::LeftButton);
    EXPECT_EQ(active(), OVScreen::battery);
    EXPECT_TRUE(row(OVScreen::battery)->isActive());
    EXPECT_FALSE(row(OVScreen::impact)->isActive());
    EXPECT_NE(dynamic_cast<CountedPage*>(window_->view()->pageView()), nullptr);

    // The active row again changes nothing: the same page view stays.
    QWidget* shown = window_->view()->pageView();
    QTest::mouseClick(row(OVScreen::battery), Qt::LeftButton);
    EXPECT_EQ(window_->view()->pageView(), shown);
    EXPECT_TRUE(row(OVScreen::battery)->isActive());
    EXPECT_EQ(battery_.made, 1);
}

TEST_F(SettingsWindowTest, CommandShortcutsSwitchPagesEvenFromATextField) {
    open(OVScreen::terms);
    // The terms page is a text field with focus, which has its own meaning for Control-K.
    window_->view()->pageView()->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        OVScreen expected;
    };
    const Case cases[] = {
        {Qt::Key_0, Qt::ControlModifier, OVScreen::battery},
        {Qt::Key_B, Qt::ControlModifier, OVScreen::brightness},
        {Qt::Key_K, Qt::ControlModifier, OVScreen::clipboard},
        {Qt::Key_4, Qt::ControlModifier, OVScreen::hotkeys},
        // Another modifier besides Command is another shortcut; a key without a page does nothing.
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, OVScreen::hotkeys},
        {Qt::Key_8, Qt::ControlModifier, OVScreen::hotkeys},
        {Qt::Key_D, Qt::ControlModifier, OVScreen::dock},
    };
    for (const Case& c : cases) {
        QTest::keyClick(window_->view()->pageView(), c.key, c.modifiers);
        EXPECT_EQ(active(), c.expected) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(SettingsWindowTest, EscapeWithoutModifiersClosesTheWindowWhichKeepsItsPage) {
    SettingsWindow& window = open(OVScreen::dock);
    QTest::keyClick(&window, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(active(), OVScreen::dock);
}

TEST_F(SettingsWindowTest, NotificationsOpenTheNamedPageAndIgnoreUnknownNames) {
    open();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const std::string key(kScreenUserInfoKey);
    center.post(std::string(kOpenSettingsScreenNotification), nullptr, {{key, "dock"}});
    EXPECT_EQ(active(), OVScreen::dock);
    center.post(std::string(kOpenSettingsScreenNotification), nullptr, {{key, "Dock"}});
    center.post(std::string(kOpenSettingsScreenNotification));
    EXPECT_EQ(active(), OVScreen::dock);
    center.post(std::string(kOpenHotkeysScreenNotification));
    EXPECT_EQ(active(), OVScreen::hotkeys);
}

TEST_F(SettingsWindowTest, AWindowOpenedWithoutAPageShowsPermissionsWhileTheTapLacksOne) {
    model_.tapRequired = true;
    model_.permissionMissing.set(true);
    open(OVScreen::general);
    EXPECT_EQ(active(), OVScreen::general);
    open();
    EXPECT_EQ(active(), OVScreen::permissions);
    model_.permissionMissing.set(false);
    open();
    EXPECT_EQ(active(), OVScreen::impact);
}

TEST_F(SettingsWindowTest, PagesAreMadeAfreshOnEveryVisit) {
    open(OVScreen::battery);
    QTest::mouseClick(row(OVScreen::dock), Qt::LeftButton);
    settle();
    EXPECT_EQ(battery_.alive, 0);
    QTest::mouseClick(row(OVScreen::battery), Qt::LeftButton);
    EXPECT_EQ(battery_.made, 2);
    // A page nobody registered still shows, as an empty card.
    QTest::mouseClick(row(OVScreen::dock), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<EmptyCard*>(window_->view()->pageView()), nullptr);
}

TEST_F(SettingsWindowTest, ChangingTheLanguageRelabelsEverythingAndKeepsThePageButNotItsState) {
    SettingsWindow& window = open(OVScreen::terms);
    static_cast<QLineEdit*>(window.view()->pageView())->setText("typed");
    EXPECT_EQ(row(OVScreen::terms)->text().toStdString(), "My Terms");

    model_.setLanguage("ru");
    settle();
    EXPECT_EQ(active(), OVScreen::terms);
    EXPECT_EQ(row(OVScreen::terms)->text().toStdString(), "Мои термины");
    EXPECT_TRUE(row(OVScreen::terms)->isActive());
    EXPECT_EQ(window.windowTitle().toStdString(), "Настройки Orvelandis");
    EXPECT_EQ(terms_.made, 2);
    EXPECT_EQ(terms_.alive, 1);
    EXPECT_TRUE(static_cast<QLineEdit*>(window.view()->pageView())->text().isEmpty());

    QTest::mouseClick(row(OVScreen::dock), Qt::LeftButton);
    std::vector<std::string> texts;
    for (const QLabel* label : window.view()->pageView()->findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Док", "Эта страница недоступна в этой сборке."}));
}

TEST(EmptyCardTest, ALongMessageWrapsWithin360PointsAndAShortOneStaysOnOneLine) {
    ensureKitApplication();
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    const auto message = [](const EmptyCard& card) { return card.findChildren<QLabel*>().back(); };

    const EmptyCard shortCard("tray", "Nothing yet", "No entries.", texts);
    const QLabel* shortMessage = message(shortCard);
    EXPECT_LT(shortMessage->height(), 2 * QFontMetrics(shortMessage->font()).lineSpacing());

    std::string words;
    for (int word = 0; word < 12; ++word) {
        words += "xxxxxxxx ";
    }
    const EmptyCard longCard("tray", "Nothing yet", words, texts);
    const QLabel* longMessage = message(longCard);
    EXPECT_EQ(longMessage->width(), 360);
    EXPECT_GE(longMessage->height(), 2 * QFontMetrics(longMessage->font()).lineSpacing());
}

// The X session's shortcut labels ("Ctrl+4") are longer than the Mac's: the column makes room for them rather
// than cutting a Russian title short.
TEST_F(SettingsWindowTest, SidebarRowsShowTheirWholeTitlesBesideEachDesktopsShortcuts) {
    defaults_.set(kUILanguageKey, std::string("ru"));
    OVScreen active = OVScreen::general;
    const Binding<OVScreen> binding{[&active] { return active; }, [&active](const OVScreen& page) { active = page; }};
    const std::vector<SidebarSection>& sections = sidebarSections();
    for (const DesktopVocabulary vocabulary : {DesktopVocabulary::mac, DesktopVocabulary::x11}) {
        const LocalizedBundle texts{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                    vocabulary};
        OVSidebar sidebar(binding, sections[0].pages, sections[1].pages, sections[2].pages, texts);
        sidebar.resize(sidebar.width(), 800);
        sidebar.show();
        settle();
        for (const OVSidebarItem* item : sidebar.items()) {
            EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
        }
        if (vocabulary == DesktopVocabulary::mac) {
            EXPECT_EQ(sidebar.width(), 216);
        }
    }
}

}  // namespace
}  // namespace orv
