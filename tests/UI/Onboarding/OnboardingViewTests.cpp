#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Onboarding/OnboardingModuleCard.hpp"
#include "UI/Onboarding/OnboardingModuleChooser.hpp"
#include "UI/Onboarding/OnboardingPermissionRows.hpp"
#include "UI/Onboarding/OnboardingTypingStep.hpp"
#include "UI/Onboarding/OnboardingView.hpp"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr PermissionStatus granted = PermissionStatus::granted;
constexpr PermissionStatus denied = PermissionStatus::denied;
constexpr PermissionStatus notDetermined = PermissionStatus::notDetermined;

// The controller as the onboarding sees it: statuses as the watcher last read them, and a tap that comes up
// only when a test says so.
class Controls final : public OnboardingControls {
public:
    Observable<PermissionStatus>& publishedAccessibilityStatus() override { return accessibility; }
    Observable<PermissionStatus>& publishedInputMonitoringStatus() override { return inputMonitoring; }
    Observable<bool>& publishedPermissionsNeeded() override { return permissionsNeeded; }
    Observable<bool>& publishedMonitorRunning() override { return monitorRunning; }
    bool ensureMonitorRunning() override { return false; }
    void setEnabled(bool enabled, bool) override { enabledCalls.push_back(enabled); }
    void refreshPermissions() override {}

    void publish(PermissionStatus accessibilityNow, PermissionStatus inputMonitoringNow) {
        accessibility.set(accessibilityNow);
        inputMonitoring.set(inputMonitoringNow);
        permissionsNeeded.set(accessibilityNow != granted || inputMonitoringNow != granted);
    }

    Observable<PermissionStatus> accessibility{denied};
    Observable<PermissionStatus> inputMonitoring{denied};
    Observable<bool> permissionsNeeded{true};
    Observable<bool> monitorRunning{false};
    std::vector<bool> enabledCalls;
};

class OnboardingViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }

    std::unique_ptr<OnboardingView> makeView(bool firstRun, const LocalizedBundle& texts = englishTexts()) {
        auto view = std::make_unique<OnboardingView>(
            OnboardingServices{controls, settings, privacy, workspace, launcher, application, time.mainQueue(),
                               time.scheduler(), time.monotonicClock()},
            firstRun, [this](OVScreen screen) { opened.push_back(screen); }, texts);
        view->resize(view->minimumWidth(), view->minimumHeight());
        view->show();
        QApplication::processEvents();
        return view;
    }

    // The owner hears of the end on the next turn of the event loop.
    static void settle() { QApplication::processEvents(); }

    static void click(QWidget* widget) {
        QApplication::processEvents();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // A new user's window, typing picked and continued.
    std::unique_ptr<OnboardingView> onTypingStep(const LocalizedBundle& texts = englishTexts()) {
        auto view = makeView(true, texts);
        click(card(*view, OnboardingModule::typing));
        click(view->chooser()->continueButton());
        return view;
    }

    static OnboardingModuleCard* card(OnboardingView& view, OnboardingModule module) {
        return view.chooser()->cards().at(static_cast<std::size_t>(module));
    }

    SimTime time;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    Controls controls;
    SimPrivacyPermissions privacy;
    SimWorkspace workspace;
    SimProcessLauncher launcher;
    SimApplicationProcess application;
    std::vector<OVScreen> opened;
};

TEST_F(OnboardingViewTest, ChooserEnablesContinueOnlyOnceACardIsPickedAndOpensItsPage) {
    struct Case {
        bool firstRun;
        OnboardingModule module;
        OVScreen screen;
    };
    const Case cases[] = {
        {false, OnboardingModule::typing, OVScreen::general},
        {true, OnboardingModule::clipboard, OVScreen::clipboard},
        {true, OnboardingModule::displays, OVScreen::brightness},
        {false, OnboardingModule::power, OVScreen::battery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.module));
        opened.clear();
        const auto view = makeView(c.firstRun);
        EXPECT_FALSE(view->chooser()->continueButton()->isEnabled());
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_TRUE(opened.empty());

        click(card(*view, c.module));
        click(card(*view, c.module));
        EXPECT_TRUE(view->chooser()->continueButton()->isEnabled());
        for (OnboardingModuleCard* each : view->chooser()->cards()) {
            const bool picked = each->module() == c.module;
            EXPECT_EQ(each->isSelected(), picked) << "picking a card twice keeps it picked";
            EXPECT_EQ(each->markText(), picked ? QStringLiteral("Selected") : QStringLiteral("Select"));
        }
        QTest::keyClick(view.get(), Qt::Key_Return);
        settle();
        EXPECT_EQ(opened, std::vector<OVScreen>{c.screen});
    }
}

TEST_F(OnboardingViewTest, TypingStepWalksBackAndForthAndFinishesOnceTheWatcherSaysSo) {
    controls.publish(denied, notDetermined);
    const auto view = onTypingStep();
    OnboardingTypingStep* step = view->typingStep();
    ASSERT_EQ(view->currentStep(), step);
    EXPECT_EQ(step->rows()[0]->pillText(), QStringLiteral("Denied"));
    EXPECT_EQ(step->rows()[1]->pillText(), QStringLiteral("Not yet asked"));
    EXPECT_FALSE(step->finishButton()->isEnabled());
    EXPECT_FALSE(step->stuckRow()->isVisible());
    QTest::keyClick(view.get(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(opened.empty()) << "Return does nothing while Finish is disabled";

    click(step->backButton());
    EXPECT_EQ(view->currentStep(), view->chooser());
    EXPECT_TRUE(card(*view, OnboardingModule::typing)->isSelected());
    click(view->chooser()->continueButton());
    EXPECT_EQ(view->currentStep(), step);

    click(step->rows()[1]->button());
    EXPECT_EQ(workspace.openedUrls().size(), 1U);

    controls.publish(granted, granted);
    EXPECT_EQ(step->rows()[1]->pillText(), QStringLiteral("Granted"));
    EXPECT_TRUE(step->finishButton()->isEnabled());
    settle();
    EXPECT_EQ(opened, std::vector<OVScreen>{OVScreen::general});
    EXPECT_EQ(controls.enabledCalls, std::vector<bool>{true});
    EXPECT_TRUE(settings.hasOnboarded());

    click(step->finishButton());
    settle();
    EXPECT_EQ(opened.size(), 1U);
}

// The typing step says what the Permissions page says. Where the simulated desktop stands in for a Linux session
// nothing here can ask for a permission: no row offers a button that would do nothing, and a note says where the
// permissions are granted, naming the switches as that window shows them. The simulated desktop asked for keeps its
// buttons.
TEST_F(OnboardingViewTest, StandingInForASessionTheTypingStepSaysWhereThePermissionsAreGrantedAndOffersNoButton) {
    struct Case {
        DesktopVocabulary vocabulary;
        const char* language;
        bool offersButtons;
        // None where no note is shown.
        const char* note;
    };
    const Case cases[] = {
        {DesktopVocabulary::mac, "en", true, nullptr},
        {DesktopVocabulary::standIn, "en", false, "Granted in the simulated desktop's window"},
        {DesktopVocabulary::standIn, "ru", false, "Выдаются в окне имитируемого рабочего стола"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.offersButtons ? " simulated desktop" : " standing in"));
        defaults.set(kUILanguageKey, std::string(c.language));
        const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                    c.vocabulary);
        controls.publish(denied, notDetermined);
        const auto view = onTypingStep(texts);
        OnboardingTypingStep* step = view->typingStep();
        ASSERT_EQ(view->currentStep(), step);
        for (OnboardingPermissionRow* row : step->rows()) {
            EXPECT_EQ(row->button() != nullptr, c.offersButtons);
        }
        controls.publish(denied, granted);
        EXPECT_EQ(step->rows()[1]->button() != nullptr, c.offersButtons) << "after a status change";
        QString shown;
        for (const QLabel* label : step->findChildren<QLabel*>()) {
            shown += label->text() + "\n";
        }
        if (c.note != nullptr) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.note))) << shown.toStdString();
            // The switches to tick, named as that window shows them in this language.
            for (const char* toTick : {"Accessibility allowed", "Input Monitoring allowed"}) {
                const std::string label = texts.localizedString(toTick);
                EXPECT_TRUE(shown.contains(QString::fromStdString(label))) << label;
            }
        } else {
            EXPECT_FALSE(shown.contains(QStringLiteral("simulated desktop"))) << shown.toStdString();
        }
    }
}

TEST_F(OnboardingViewTest, SkipFinishesWithTypingAndTheOwnerMayDropTheWindowThere) {
    // As the application does: the window goes the moment the page to open is known.
    std::unique_ptr<OnboardingView> view;
    view = std::make_unique<OnboardingView>(
        OnboardingServices{controls, settings, privacy, workspace, launcher, application, time.mainQueue(),
                           time.scheduler(), time.monotonicClock()},
        true,
        [&](OVScreen screen) {
            opened.push_back(screen);
            view.reset();
        },
        englishTexts());
    view->show();
    click(card(*view, OnboardingModule::typing));
    click(view->chooser()->continueButton());
    click(view->typingStep()->skipButton());
    settle();
    EXPECT_EQ(opened, std::vector<OVScreen>{OVScreen::general});
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(controls.enabledCalls, std::vector<bool>{true});
}

TEST_F(OnboardingViewTest, RelaunchRowShowsWhenTheTapWillNotComeUpAndRelaunches) {
    const auto view = onTypingStep();
    // Both read granted, yet the tap stays out.
    controls.accessibility.set(granted);
    controls.inputMonitoring.set(granted);
    time.advance(6);
    OnboardingPermissionStuckRow* stuck = view->typingStep()->stuckRow();
    ASSERT_TRUE(stuck->isVisible());

    click(stuck->relaunchButton());
    EXPECT_EQ(application.terminateRequests(), 1);
    EXPECT_EQ(launcher.launches().back().awaited, application.processIdentifier());
}

TEST_F(OnboardingViewTest, HoverDeepensOnlyAnUnselectedCard) {
    const auto view = makeView(true);
    OnboardingModuleCard* typing = card(*view, OnboardingModule::typing);
    OnboardingModuleCard* power = card(*view, OnboardingModule::power);
    click(typing);
    for (OnboardingModuleCard* each : {typing, power}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(each, &enter);
        EXPECT_TRUE(each->isHovered());
    }
    EXPECT_EQ(typing->look().fill, OVColor::accentSoft);
    EXPECT_EQ(typing->look().borderWidth, 1.25);
    EXPECT_EQ(power->look().fill, OVColor::paperDeep);
    EXPECT_EQ(power->look().border, OVColor::lineHeavy);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(power, &leave);
    EXPECT_EQ(power->look().fill, OVColor::card);
}

TEST_F(OnboardingViewTest, ClosingTheWindowCancelsTheTapWait) {
    const auto view = onTypingStep();
    controls.accessibility.set(granted);
    controls.inputMonitoring.set(granted);
    view->hide();
    time.advance(6);
    view->show();
    QApplication::processEvents();
    EXPECT_FALSE(view->typingStep()->stuckRow()->isVisible());
}

}  // namespace
}  // namespace orv
