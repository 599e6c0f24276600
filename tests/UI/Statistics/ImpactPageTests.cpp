#include "UI/Kit/KitApplication.hpp"
#include "UI/Screens/ScreenTesting.hpp"
#include "UI/Statistics/AppLayoutSuggestionChip.hpp"
#include "UI/Statistics/ImpactPage.hpp"
#include "UI/Statistics/TimeSavedHero.hpp"

#include "Engine/EngineDoubles.hpp"
#include "Input/AppLayoutDefaultsCoordinator.hpp"
#include "Input/AppRulesDesk.hpp"
#include "Input/InputSourceSwitcher.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Settings/SettingsStore.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsTestSupport.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr const char* kMessenger = "org.telegram.desktop";
constexpr double kStart = 1797163200.0;  // 2026-12-13 12:00 UTC

// The statistics, the layout defaults and the coordinator over one set of defaults, wired to the page as the
// program wires them, with 24 corrections into Russian in the messenger over six days: enough for a suggestion.
struct ImpactDesk : AppRulesDesk, AppLayoutDefaultsCoordinator::Delegate {
    TimeZoneScope zone{"UTC"};
    LocalTimeCalendar calendar{kMonday};
    FakeClock clock{Date::fromTimeIntervalSince1970(kStart)};
    InMemoryUserDefaults defaults;
    CorrectionStatsStore statistics{defaults, calendar, [this] { return clock.now(); }, 20};
    AppLayoutDefaultsStore layouts{defaults};
    SimInputSources inputSources{desktop.keyboard, time.mainQueue()};
    InputSourceChangeSuppression suppression;
    InputSourceSwitcher switcher{inputSources, time.scheduler(), time.clock(), suppression};
    testing::FakeSettings settings;
    SimApplicationActivations activations{desktop.applications, time.mainQueue()};
    AppLayoutDefaultsCoordinator coordinator{{
        .appRules = rules,
        .inputSources = switcher,
        .settings = settings,
        .correctionStats = statistics,
        .layoutDefaults = layouts,
        .activations = activations,
    }};
    LazyObservable<CorrectionImpactSnapshot> snapshot{[this] { return statistics.impactSnapshot(); }};
    SettingsStore store{defaults};
    Observable<std::map<HotkeyAction, std::int32_t>> registrationErrors;
    std::unique_ptr<ImpactScreenView> page;

    ImpactDesk() {
        ensureKitApplication();
        coordinator.setDelegate(this);
        for (int day = 0; day < 6; ++day) {
            for (int fix = 0; fix < 4; ++fix) {
                statistics.recordCorrection(CorrectionKind::automatic, "ghbdtn", "привет", kMessenger, "Telegram",
                                            AutoMode::normal);
            }
            clock.advance(86400);
        }
        page = std::make_unique<ImpactScreenView>(
            englishTexts(), ImpactPageServices{
                                .snapshot = snapshot,
                                .clock = clock,
                                .calendar = calendar,
                                .interfaceLocale = [] { return std::string("en"); },
                                .applySuggestion =
                                    [this](const AppLayoutSuggestion& suggestion) {
                                        coordinator.applySuggestion(suggestion.bundleID, suggestion.dominantLayout);
                                    },
                                .snoozeSuggestion =
                                    [this](const AppLayoutSuggestion& suggestion) {
                                        statistics.snoozeAppLayoutSuggestion(suggestion.bundleID);
                                        appLayoutDefaultsDidChange(coordinator);
                                    },
                                .dismissSuggestion =
                                    [this](const AppLayoutSuggestion& suggestion) {
                                        coordinator.dismissSuggestion(suggestion.bundleID);
                                    },
                                .clearStatistics =
                                    [this] {
                                        statistics.reset();
                                        snapshot.set(statistics.impactSnapshot());
                                    },
                                .settings = store,
                                .hotkeyRegistrationErrors = registrationErrors,
                            });
        page->resize(760, 1200);
        page->show();
        settle();
    }

    void appLayoutDefaultsDidChange(AppLayoutDefaultsCoordinator&) override { snapshot.invalidate(); }

    OVButton* clearButton() const {
        for (OVButton* button : shown<OVButton>(*page)) {
            if (button->accessibleName() == "Clear impact stats") {
                return button;
            }
        }
        return nullptr;
    }
};

TEST(ImpactPage, ClearImpactStatsEmptiesTheStatisticsOnlyOnceConfirmed) {
    ImpactDesk desk;
    // The store keeps 20 examples; the table lists the 10 newest and the caption counts them all.
    ASSERT_EQ(desk.page->shownCorrections(), 10);
    EXPECT_TRUE(showsText(*desk.page, "20 entries"));
    ASSERT_NE(desk.clearButton(), nullptr);

    click(desk.clearButton());
    QMessageBox* dialog = openConfirmation(*desk.page);
    ASSERT_NE(dialog, nullptr);
    answer(dialog, "Cancel");
    EXPECT_EQ(desk.statistics.loadState().automaticCorrections, 24);
    EXPECT_EQ(desk.page->shownCorrections(), 10);

    click(desk.clearButton());
    answer(openConfirmation(*desk.page), "Clear");
    const CorrectionStatsState cleared = desk.statistics.loadState();
    EXPECT_EQ(cleared.automaticCorrections, 0);
    EXPECT_TRUE(cleared.dailyBuckets.empty());
    EXPECT_TRUE(cleared.recentExamples.empty());
    EXPECT_EQ(desk.page->shownCorrections(), 0);
    EXPECT_EQ(shown<EmptyCard>(*desk.page).size(), 1u);
    EXPECT_EQ(desk.page->suggestionChip(), nullptr);
    EXPECT_EQ(desk.page->hero()->shownMetric(), "0 min");
    EXPECT_TRUE(showsText(*desk.page, "Last activity: no activity · 0 fixes stored locally"));
}

// Before the first correction the page names a way to fix a word that works, and follows the hotkeys as they are
// registered again: a shortcut another program takes, or a tap key chosen, changes the way it names.
TEST(ImpactPage, TheEmptyPageNamesTheWayToFixAWordAsTheHotkeysChange) {
    ImpactDesk desk;
    click(desk.clearButton());
    answer(openConfirmation(*desk.page), "Clear");
    const std::string tryTyping =
        "Your stats will appear after Orvelandis fixes text. Try typing 'ghbdtn' in any text field, then ";
    EXPECT_TRUE(showsText(*desk.page, tryTyping + "press ⌥ Space."));

    desk.registrationErrors.set({{HotkeyAction::fixLastWord, -9878}});
    settle();
    EXPECT_TRUE(showsText(*desk.page, tryTyping + "double-tap Left Shift."));
    desk.store.setLayoutSwitchTrigger(LayoutSwitchTrigger::capsLock);
    settle();
    EXPECT_TRUE(showsText(*desk.page, tryTyping + "double-tap Caps Lock."));
    EXPECT_EQ(shown<EmptyCard>(*desk.page).size(), 1u);
}

TEST(ImpactPage, SuggestionButtonsAnswerForTheApplicationAndTheChipGoes) {
    struct Case {
        std::size_t button;
        std::map<std::string, SuggestedLayout> layoutDefaults;
        std::map<std::string, std::int64_t> snoozed;
        std::set<std::string> dismissed;
        std::int64_t fixesLeft;  // accepting starts the application's counts again
    };
    const std::vector<Case> cases = {
        {0, {{kMessenger, SuggestedLayout::russian}}, {}, {kMessenger}, 0},
        {1, {}, {{kMessenger, 24}}, {}, 24},
        {2, {}, {}, {kMessenger}, 24},
    };
    for (const Case& c : cases) {
        ImpactDesk desk;
        AppLayoutSuggestionChip* chip = desk.page->suggestionChip();
        ASSERT_NE(chip, nullptr) << c.button;
        click(chip->buttons()[c.button]);

        const CorrectionStatsState state = desk.statistics.loadState();
        EXPECT_EQ(desk.layouts.load(), c.layoutDefaults) << c.button;
        EXPECT_EQ(state.snoozedAppLayoutSuggestions, c.snoozed) << c.button;
        EXPECT_EQ(state.dismissedAppLayoutSuggestions, c.dismissed) << c.button;
        EXPECT_EQ(state.appCorrectionStats.at(kMessenger).totalFixes(), c.fixesLeft) << c.button;
        EXPECT_EQ(desk.page->suggestionChip(), nullptr) << c.button;
    }
}

}  // namespace
}  // namespace orv
