#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/SettingsWindow/FoldOutSection.hpp"
#include "UI/SettingsWindow/PermissionsPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/SettingsWindow/SettingsToolbar.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Stands in for the controller: stores the setting and runs the monitor only with both permissions granted,
// or for the clipboard paste shortcut whatever the setting.
class FakeController final : public SettingsWindowModel {
public:
    explicit FakeController(SettingsStore& settings) : settings_(settings) {}

    bool keyboardEventTapRequired() const override { return settings_.isEnabled(); }
    std::string uiLanguageRaw() const override { return settings_.uiLanguageRaw(); }
    Subscription observeUiLanguage(std::function<void()> observer) override {
        return settings_.subscribe(std::move(observer));
    }
    Observable<PermissionStatus>& accessibilityStatus() override { return accessibility_; }
    Observable<PermissionStatus>& inputMonitoringStatus() override { return inputMonitoring_; }
    Observable<bool>& permissionsNeeded() override { return permissionsNeeded_; }
    Observable<bool>& isMonitorRunning() override { return monitorRunning_; }
    Observable<PasswordFieldRecognition>& passwordFieldRecognition() override { return passwordFieldRecognition_; }

    void setEnabled(bool enabled, bool announce) override {
        calls.emplace_back(enabled, announce);
        settings_.setIsEnabled(enabled);
        monitorRunning_.set((enabled && permissionsGranted()) || pasteShortcutNeedsTap);
    }

    // What the permissions watcher's reading publishes.
    void publish(PermissionStatus accessibility, PermissionStatus inputMonitoring) {
        accessibility_.set(accessibility);
        inputMonitoring_.set(inputMonitoring);
        permissionsNeeded_.set(!permissionsGranted());
        monitorRunning_.set((settings_.isEnabled() && permissionsGranted()) || pasteShortcutNeedsTap);
    }

    std::vector<std::pair<bool, bool>> calls;
    bool pasteShortcutNeedsTap = false;
    Observable<PasswordFieldRecognition> passwordFieldRecognition_{PasswordFieldRecognition::recognised};

private:
    bool permissionsGranted() const {
        return accessibility_.get() == PermissionStatus::granted && inputMonitoring_.get() == PermissionStatus::granted;
    }

    SettingsStore& settings_;
    Observable<PermissionStatus> accessibility_{PermissionStatus::denied};
    Observable<PermissionStatus> inputMonitoring_{PermissionStatus::denied};
    Observable<bool> permissionsNeeded_{false};
    Observable<bool> monitorRunning_{false};
};

class ToolbarAndPermissionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }

    // Lets the bar take the settings written in the turn before.
    static void settle() { QCoreApplication::processEvents(); }

    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeController controller{settings};
};

TEST_F(ToolbarAndPermissionsTest, TypingToggleChangesIsEnabledThroughTheController) {
    settings.setIsEnabled(false);
    OVToolbar toolbar(settings, controller, englishTexts());
    toolbar.resize(600, 36);
    ToolbarServiceToggle* toggle = toolbar.serviceToggle();
    toggle->resize(toggle->sizeHint());
    ASSERT_EQ(toggle->state(), ServiceToggleState::off);

    // Permissions still missing: on, but waiting.
    QTest::mouseClick(toggle, Qt::LeftButton);
    settle();
    EXPECT_TRUE(settings.isEnabled());
    EXPECT_EQ(toggle->state(), ServiceToggleState::waiting);
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Typing is on, waiting for permissions"));

    // The watcher finds both granted and the monitor starts.
    controller.publish(PermissionStatus::granted, PermissionStatus::granted);
    EXPECT_EQ(toggle->state(), ServiceToggleState::running);

    // Two quick clicks each go through the controller and end where they began.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QTest::mouseClick(toggle, Qt::LeftButton);
    settle();
    EXPECT_TRUE(settings.isEnabled());
    EXPECT_EQ(controller.calls, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}, {true, true}}));

    // The monitor keeps running for the paste shortcut, yet switching off shows off at once.
    controller.pasteShortcutNeedsTap = true;
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(settings.isEnabled());
    EXPECT_TRUE(controller.isMonitorRunning().get());
    EXPECT_EQ(toggle->state(), ServiceToggleState::off);
}

TEST_F(ToolbarAndPermissionsTest, LanguageMenuChecksTheCurrentChoiceAndWritesTheChosenCode) {
    settings.setUiLanguageRaw("en");
    OVToolbar toolbar(settings, controller, englishTexts());
    int writes = 0;
    const Subscription counting = settings.subscribe([&writes] { ++writes; });

    QMenu* menu = toolbar.languagePicker()->showMenu();
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), QStringLiteral("English"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Русский"));
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](QAction* item) { return item->isChecked(); }), 1);
    EXPECT_TRUE(items[1]->isChecked());

    // The checked item writes its code again.
    items[1]->trigger();
    EXPECT_EQ(settings.uiLanguageRaw(), "en");
    items[2]->trigger();
    EXPECT_EQ(settings.uiLanguageRaw(), "ru");
    EXPECT_EQ(writes, 2);
    menu->close();

    // A code written by other means shows no checkmark.
    settings.setUiLanguageRaw("de");
    settle();
    QMenu* unknown = toolbar.languagePicker()->showMenu();
    const QList<QAction*> unchecked = unknown->actions();
    EXPECT_TRUE(std::none_of(unchecked.begin(), unchecked.end(), [](QAction* item) { return item->isChecked(); }));
    unknown->close();
}

class PermissionsPageTest : public ToolbarAndPermissionsTest {
protected:
    PermissionsPageServices services() {
        return {privacy, workspace, launcher, application, std::string("1.2"), std::nullopt};
    }

    SimPrivacyPermissions privacy;
    SimWorkspace workspace;
    SimProcessLauncher launcher;
    SimApplicationProcess application;
};

TEST_F(PermissionsPageTest, HeaderRowsAndTroubleshootingFollowThePublishedStatuses) {
    controller.publish(PermissionStatus::granted, PermissionStatus::granted);
    PermissionsScreenView page(controller, services(), englishTexts());
    FoldOutSection* troubleshooting = page.troubleshooting();
    EXPECT_EQ(page.summaryBadge()->content().text, "All set");
    EXPECT_FALSE(troubleshooting->isVisibleTo(&page));

    controller.publish(PermissionStatus::denied, PermissionStatus::notDetermined);
    EXPECT_EQ(page.summaryBadge()->content().text, "2 need action");
    EXPECT_EQ(page.rows()[0]->badge()->content().text, "Needs review");
    EXPECT_EQ(page.rows()[1]->badge()->content().text, "Not asked");
    ASSERT_TRUE(troubleshooting->isVisibleTo(&page));
    EXPECT_FALSE(troubleshooting->isExpanded());

    // Opened, then gone once everything is granted, then back open when a permission goes missing again.
    troubleshooting->toggle();
    controller.publish(PermissionStatus::granted, PermissionStatus::granted);
    EXPECT_FALSE(troubleshooting->isVisibleTo(&page));
    controller.publish(PermissionStatus::granted, PermissionStatus::notDetermined);
    EXPECT_EQ(page.summaryBadge()->content().text, "1 needs action");
    EXPECT_TRUE(troubleshooting->isVisibleTo(&page));
    EXPECT_TRUE(troubleshooting->isExpanded());
    EXPECT_TRUE(troubleshooting->content()->isVisibleTo(&page));
}

TEST_F(PermissionsPageTest, RowButtonAsksForItsPermissionAndOpensItsPane) {
    PermissionsScreenView page(controller, services(), englishTexts());
    page.resize(800, 900);
    QWidget* button = page.rows()[1]->button();
    button->resize(button->sizeHint());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    using Prompt = SimPrivacyPermissions::Prompt;
    EXPECT_EQ(privacy.prompts(), std::vector<Prompt>{Prompt::inputMonitoring});
    ASSERT_EQ(workspace.openedUrls().size(), 1U);
    EXPECT_NE(workspace.openedUrls()[0].find("ListenEvent"), std::string::npos);
}

// The X session has no privacy permissions: nothing there to grant, open, reset or show, and no help with entries
// it does not have.
TEST_F(PermissionsPageTest, OnTheXSessionThePageSaysNoPermissionIsNeededAndOffersNoButton) {
    controller.publish(PermissionStatus::granted, PermissionStatus::granted);
    const LocalizedBundle x11{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                              DesktopVocabulary::x11};
    PermissionsScreenView page(controller, services(), x11);
    EXPECT_TRUE(page.rows().empty());
    EXPECT_EQ(page.troubleshooting(), nullptr);
    // The kit's buttons declare no meta-object of their own, so they are told apart by their C++ type.
    for (QWidget* child : page.findChildren<QWidget*>()) {
        EXPECT_EQ(dynamic_cast<OVButton*>(child), nullptr);
        EXPECT_EQ(dynamic_cast<QAbstractButton*>(child), nullptr);
    }

    std::string shown;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        shown += label->text().toStdString() + "\n";
    }
    for (const char* told : {"No permissions to grant", "XInput 2", "AT-SPI", "Linux · local-only"}) {
        EXPECT_NE(shown.find(told), std::string::npos) << told;
    }
    for (const char* macOnly : {"System Settings", "macOS", "Finder", "Secure Input"}) {
        EXPECT_EQ(shown.find(macOnly), std::string::npos) << macOnly;
    }
    EXPECT_TRUE(privacy.prompts().empty());
    EXPECT_TRUE(workspace.openedUrls().empty());
}

// Standing in for a Linux session, the simulated desktop grants its permissions in its own window: the rows show
// their status, and nothing offers to ask a system or open its settings.
TEST_F(PermissionsPageTest, StandingInForASessionThePageSaysWhereThePermissionsAreGrantedAndOffersNoButton) {
    controller.publish(PermissionStatus::denied, PermissionStatus::granted);
    const LocalizedBundle standIn{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                  DesktopVocabulary::standIn};
    PermissionsScreenView page(controller, services(), standIn);
    ASSERT_EQ(page.rows().size(), 2U);
    EXPECT_EQ(page.rows()[0]->badge()->content().text, "Needs review");
    EXPECT_EQ(page.rows()[0]->button(), nullptr);
    EXPECT_EQ(page.troubleshooting(), nullptr);
    std::string shown;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        shown += label->text().toStdString() + "\n";
    }
    for (const char* told : {"Accessibility allowed", "Input Monitoring allowed", "Linux · local-only"}) {
        EXPECT_NE(shown.find(told), std::string::npos) << told;
    }
    EXPECT_EQ(shown.find("macOS"), std::string::npos);
}

// The page follows whether password fields can be recognised: the header stops saying all is set, and the note
// on the accessibility bus turns into the reason they cannot be, for as long as that holds.
TEST_F(PermissionsPageTest, OnTheXSessionThePageSaysWhenPasswordFieldsCannotBeRecognised) {
    controller.publish(PermissionStatus::granted, PermissionStatus::granted);
    const LocalizedBundle x11{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                              DesktopVocabulary::x11};
    PermissionsScreenView page(controller, services(), x11);
    const auto noteSays = [&page](const char* text) {
        for (const QLabel* label : page.passwordFieldsNote()->findChildren<QLabel*>()) {
            if (label->text().contains(QString::fromUtf8(text))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(page.summaryBadge()->content().text, "All set");
    EXPECT_TRUE(noteSays("Accessibility bus (AT-SPI)"));

    controller.passwordFieldRecognition().set(PasswordFieldRecognition::noSessionBus);
    EXPECT_EQ(page.summaryBadge()->content().text, "Password fields not recognised");
    EXPECT_TRUE(noteSays("Password fields cannot be recognised"));
    EXPECT_TRUE(noteSays("no session bus"));
    EXPECT_FALSE(noteSays("Accessibility bus (AT-SPI)"));

    controller.passwordFieldRecognition().set(PasswordFieldRecognition::recognised);
    EXPECT_EQ(page.summaryBadge()->content().text, "All set");
    EXPECT_TRUE(noteSays("Accessibility bus (AT-SPI)"));
}

// The window as the program opens it: the toolbar over the Permissions page, every text from the bundle the
// window is given, which follows the interface language kept in the settings.
class SettingsWindowTest : public PermissionsPageTest {
protected:
    SettingsWindowTest() {
        pages.registerPage(OVScreen::permissions, [this](const LocalizedBundle& pageTexts) {
            return new PermissionsScreenView(controller, services(), pageTexts);
        });
    }

    SettingsWindow& open(OVScreen screen) {
        window = std::make_unique<SettingsWindow>(
            SettingsView::Parts{
                controller, pages, texts,
                [this](const LocalizedBundle& barTexts) { return new OVToolbar(settings, controller, barTexts); }},
            screen);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // What a person can read or hear of the window: labels, buttons, tooltips and accessible names.
    std::set<std::string> shownTexts() const {
        std::set<std::string> shown;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                shown.insert(label->text().toStdString());
            }
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                shown.insert(button->text().toStdString());
            }
            shown.insert(widget->toolTip().toStdString());
            shown.insert(widget->accessibleName().toStdString());
        }
        return shown;
    }

    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    SettingsPageRegistry pages;
    std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, KitTextsComeFromTheWindowsBundleNotFromTheEnvironment) {
    qputenv("LANGUAGE", "en");
    qputenv("LC_ALL", "en_US.UTF-8");
    settings.setUiLanguageRaw("ru");
    open(OVScreen::permissions);
    struct Case {
        const char* part;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"page header", "Permissions", "Разрешения"},
        {"check item", "Local only", "Только на этом компьютере"},
        {"fold-out section", "Privacy details", "Подробнее о конфиденциальности"},
        {"troubleshooting button", "Quit && Relaunch Orvelandis", "Выйти и перезапустить Orvelandis"},
        {"typing switch", "Typing", "Набор"},
        {"language picker", "Change Orvelandis interface language", "Сменить язык интерфейса Orvelandis"},
    };
    const std::set<std::string> shown = shownTexts();
    for (const Case& c : cases) {
        EXPECT_TRUE(shown.contains(c.russian)) << c.part;
        EXPECT_FALSE(shown.contains(c.english)) << c.part;
    }
}

// A focused control draws its accent border and takes Return; a window just opened shows no such control.
TEST_F(SettingsWindowTest, TheWindowOpensWithNoControlFocused) {
    for (const OVScreen screen : {OVScreen::impact, OVScreen::permissions}) {
        SettingsWindow& opened = open(screen);
        ASSERT_EQ(QApplication::focusWidget(), &opened) << toString(screen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << toString(screen);
        EXPECT_TRUE(opened.isVisible()) << toString(screen);
        // The keyboard still reaches the controls.
        QTest::keyClick(&opened, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), opened.findChild<QWidget*>("interface-language")) << toString(screen);
    }
}

}  // namespace
}  // namespace orv
