#include "UI/Statistics/ImpactTexts.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr CalendarDay kTodayOfTexts{2026, 12, 13};
constexpr double kNoon = 1797163200.0;  // 2026-12-13 12:00 UTC

// The buckets from `daysBack` days ago to today, each saving what `keystrokes` saves at 52 words per minute.
std::vector<DailyCorrectionBucket> dailyFrom(int daysBack, std::int64_t keystrokes) {
    std::vector<DailyCorrectionBucket> buckets;
    for (int offset = -daysBack; offset <= 0; ++offset) {
        buckets.emplace_back(ImpactMetrics::dayIdentifier(kTodayOfTexts.addingDays(offset)), 0, 0, keystrokes);
    }
    return buckets;
}

CorrectionExample example(std::string original, std::string replacement, double timestamp) {
    return {"1-A", std::move(original), std::move(replacement), CorrectionKind::automatic, timestamp};
}

class ImpactTextsTest : public ::testing::Test {
protected:
    StatisticsLocale locale(const std::string& language) {
        defaults_.set(kUILanguageKey, language);
        if (language == "ru") {
            return StatisticsLocale{texts_, language, ",", "\u00A0"};
        }
        return StatisticsLocale{texts_, language, ".", ","};
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(ImpactTextsTest, CaptionCountsFixesAndTheKeystrokesTheySaved) {
    struct Case {
        std::int64_t corrections;
        std::int64_t saved;
        std::int64_t shown;
    };
    const std::vector<Case> cases = {{10, 15, 51}, {3, 0, 36}, {5, 40, 40}, {0, 7, 7}, {0, -3, 0}, {2, -5, 24},
                                     {1, 1, 13}};
    for (const Case& c : cases) {
        CorrectionImpactSnapshot snapshot;
        snapshot.lifetimeCorrections = c.corrections;
        snapshot.savedKeystrokes = c.saved;
        EXPECT_EQ(ImpactTexts::displayedSavedKeystrokes(snapshot), c.shown) << c.corrections << " " << c.saved;
    }

    CorrectionImpactSnapshot snapshot;
    EXPECT_EQ(ImpactTexts::summaryText(snapshot, locale("en")), "starts with your first correction");
    snapshot.lifetimeCorrections = 1;
    snapshot.savedKeystrokes = 12;
    EXPECT_EQ(ImpactTexts::summaryText(snapshot, locale("en")), "1 fix · 12 saved keys");
    snapshot.lifetimeCorrections = 1204;
    snapshot.savedKeystrokes = 9870;
    EXPECT_EQ(ImpactTexts::summaryText(snapshot, locale("en")), "1,204 fixes · 9,870 saved keys");
    EXPECT_EQ(ImpactTexts::summaryText(snapshot, locale("ru")),
              "1\u00A0204 исправления · 9\u00A0870 сохранённых клавиш");
    EXPECT_EQ(ImpactTexts::groupedCount(-1234567, locale("en")), "-1,234,567");
    EXPECT_EQ(ImpactTexts::groupedCount(999, locale("en")), "999");
}

TEST_F(ImpactTextsTest, ProjectionCarriesWhatTheKeptDaysSavedOverTheirOwnSpan) {
    CorrectionImpactSnapshot snapshot;
    EXPECT_EQ(ImpactTexts::projectionText(snapshot, kTodayOfTexts, locale("en")), std::nullopt);

    // One day nine days back that saved 1,000 seconds: a span of 10 days.
    snapshot.dailyBuckets = {DailyCorrectionBucket(ImpactMetrics::dayIdentifier(kTodayOfTexts.addingDays(-9)), 0, 0,
                                                   1733)};
    snapshot.estimatedSecondsSaved = 1000;
    EXPECT_EQ(ImpactTexts::projectionText(snapshot, kTodayOfTexts, locale("en")),
              "≈ 10 h 8 min per year at this pace");
    EXPECT_EQ(ImpactTexts::projectionText(snapshot, kTodayOfTexts, locale("ru")), "≈ 10 ч 8 мин в год при таком темпе");

    // A year of steady use saved 6 hours, about a minute a day; the store kept the last 90 days of it. The
    // lifetime figure over those 90 days would make it 24 hours a year.
    snapshot.estimatedSecondsSaved = 6 * 3600;
    snapshot.dailyBuckets = dailyFrom(89, 102);
    EXPECT_EQ(ImpactTexts::projectionText(snapshot, kTodayOfTexts, locale("en")),
              "≈ 5 h 58 min per year at this pace");
}

TEST_F(ImpactTextsTest, ChartShowsTheLastSevenDaysOfTheLatestThirtyBuckets) {
    CorrectionImpactSnapshot snapshot;
    snapshot.dailyBuckets = dailyFrom(39, 102);
    const std::vector<DailyCorrectionBucket> window = ImpactTexts::chartWindow(snapshot, kTodayOfTexts);
    ASSERT_EQ(window.size(), 7u);
    EXPECT_EQ(window.front(), snapshot.dailyBuckets[33]);
    EXPECT_EQ(window.back(), snapshot.dailyBuckets.back());
}

TEST_F(ImpactTextsTest, PageCaptionAndFooterCountWhatTheSnapshotHolds) {
    CorrectionImpactSnapshot snapshot;
    EXPECT_EQ(ImpactTexts::recentCaption(snapshot, locale("en")), "0 entries");
    EXPECT_EQ(ImpactTexts::footerText(snapshot, kNoon, locale("en")),
              "Last activity: no activity · 0 fixes stored locally");

    snapshot.recentExamples = {example("ghbdtn", "привет", kNoon - 300), example("rfr", "как", kNoon - 9000)};
    snapshot.lifetimeCorrections = 12;
    EXPECT_EQ(ImpactTexts::recentCaption(snapshot, locale("en")), "2 entries");
    EXPECT_EQ(ImpactTexts::recentCaption(snapshot, locale("ru")), "2 записи");
    EXPECT_EQ(ImpactTexts::footerText(snapshot, kNoon, locale("en")),
              "Last activity: 5 min ago · 12 fixes stored locally");
    EXPECT_EQ(ImpactTexts::footerText(snapshot, kNoon, locale("ru")),
              "Последняя активность: 5 мин назад · 12 исправлений хранятся локально");
    // The verb agrees with the count as the noun does.
    const struct {
        std::int64_t fixes;
        const char* russian;
        const char* english;
    } counts[] = {
        {1, "1 исправление хранится локально", "1 fix stored locally"},
        {21, "21 исправление хранится локально", "21 fixes stored locally"},
        {11, "11 исправлений хранятся локально", "11 fixes stored locally"},
        {3, "3 исправления хранятся локально", "3 fixes stored locally"},
    };
    for (const auto& count : counts) {
        snapshot.lifetimeCorrections = count.fixes;
        EXPECT_TRUE(ImpactTexts::footerText(snapshot, kNoon, locale("ru")).ends_with(count.russian)) << count.fixes;
        EXPECT_TRUE(ImpactTexts::footerText(snapshot, kNoon, locale("en")).ends_with(count.english)) << count.fixes;
    }
    snapshot.lifetimeCorrections = 12;
    // A clock set back shows the newest correction as just made.
    EXPECT_EQ(ImpactTexts::footerText(snapshot, kNoon - 3600, locale("en")),
              "Last activity: just now · 12 fixes stored locally");

    snapshot.recentExamples.resize(1);
    EXPECT_EQ(ImpactTexts::recentCaption(snapshot, locale("en")), "1 entry");

    EXPECT_EQ(ImpactTexts::layoutChange(example("ghbdtn", "привет", 0)), "EN → RU");
    EXPECT_EQ(ImpactTexts::layoutChange(example("руддщ", "hello", 0)), "RU → EN");
    EXPECT_EQ(ImpactTexts::layoutChange(example("teh", "the", 0)), "EN → EN");
}

TEST_F(ImpactTextsTest, SuggestionNamesTheDominantLanguageTypedInTheOtherLayout) {
    const AppLayoutSuggestion russian{"org.telegram.desktop", "Telegram", 24, SuggestedLayout::russian};
    const AppLayoutSuggestion english{"com.example.editor", "Editor", 31, SuggestedLayout::english};
    EXPECT_EQ(ImpactTexts::suggestionTitle(russian, locale("en").texts),
              "Telegram: 24 times Russian text was typed in the English layout");
    EXPECT_EQ(ImpactTexts::suggestionQuestion(russian, locale("en").texts),
              "Make the Russian layout default for Telegram so new words start in the right layout?");
    EXPECT_EQ(ImpactTexts::suggestionTitle(english, locale("en").texts),
              "Editor: 31 times English text was typed in the Russian layout");
    EXPECT_EQ(ImpactTexts::suggestionQuestion(english, locale("en").texts),
              "Make the English layout default for Editor so new words start in the right layout?");
    EXPECT_EQ(ImpactTexts::suggestionTitle(russian, locale("ru").texts),
              "Telegram — исправлений: 24; русский текст набирался в английской раскладке");
    EXPECT_EQ(ImpactTexts::suggestionQuestion(english, locale("ru").texts),
              "Сделать английскую раскладку основной для Editor, чтобы новые слова сразу набирались в нужной "
              "раскладке?");
}

TEST(ImpactTextsButtons, ChipButtonsMoveHideDownThenStackWhenNarrow) {
    using ImpactTexts::ButtonArrangement;
    struct Case {
        double available;
        ButtonArrangement arrangement;
    };
    // Buttons of 70, 50 and 45 points with 6 between them: 177 in a row, 126 for the first two.
    const std::vector<Case> cases = {{400, ButtonArrangement::oneRow},    {177, ButtonArrangement::oneRow},
                                     {176, ButtonArrangement::hideBelow}, {126, ButtonArrangement::hideBelow},
                                     {125, ButtonArrangement::column},    {10, ButtonArrangement::column}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactTexts::buttonArrangement(c.available, 70, 50, 45, 6), c.arrangement) << c.available;
    }
}

// The empty page invites the user to fix "ghbdtn" a way that works now: the Fix last word shortcut as it is
// registered, named as the desktop names its keys; where none is (taken, as window managers keep Alt+Space), the
// tap key's double tap; where that is off too, where to set a shortcut; and while correction is off, how to turn it
// on.
TEST_F(ImpactTextsTest, TheInvitationNamesAWayToFixAWordThatWorksNow) {
    const std::string lead = "Your stats will appear after Orvelandis fixes text. ";
    const std::string ruLead = "Статистика появится, когда Orvelandis исправит текст. ";
    const std::map<HotkeyAction, std::int32_t> fixLastWordTaken = {{HotkeyAction::fixLastWord, -9878}};
    struct Case {
        const char* name;
        DesktopVocabulary vocabulary;
        std::string language;
        bool correctionOn;
        std::optional<Hotkey> fixLastWord;  // none: the default
        std::map<HotkeyAction, std::int32_t> errors;
        LayoutSwitchTrigger tapKey;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"simulated desktop", DesktopVocabulary::mac, "en", true, std::nullopt, {}, LayoutSwitchTrigger::leftShift,
         lead + "Try typing 'ghbdtn' in any text field, then press ⌥ Space."},
        {"X session", DesktopVocabulary::x11, "en", true, std::nullopt, {}, LayoutSwitchTrigger::leftShift,
         lead + "Try typing 'ghbdtn' in any text field, then press Alt+Space."},
        {"X session, in Russian", DesktopVocabulary::x11, "ru", true, std::nullopt, {}, LayoutSwitchTrigger::leftShift,
         ruLead + "Наберите «ghbdtn» в любом текстовом поле и нажмите Alt+Пробел."},
        {"another shortcut chosen", DesktopVocabulary::x11, "ru", true, Hotkey{3, Hotkey::kCommand | Hotkey::kOption},
         {{HotkeyAction::fixSelection, -9878}}, LayoutSwitchTrigger::leftShift,
         ruLead + "Наберите «ghbdtn» в любом текстовом поле и нажмите Ctrl+Alt+F."},
        {"shortcut taken", DesktopVocabulary::x11, "en", true, std::nullopt, fixLastWordTaken,
         LayoutSwitchTrigger::leftShift, lead + "Try typing 'ghbdtn' in any text field, then double-tap Left Shift."},
        {"shortcut taken, in Russian", DesktopVocabulary::x11, "ru", true, std::nullopt, fixLastWordTaken,
         LayoutSwitchTrigger::rightOption,
         ruLead + "Наберите «ghbdtn» в любом текстовом поле и дважды нажмите клавишу «Правый Alt»."},
        {"shortcut taken, no tap key", DesktopVocabulary::x11, "en", true, std::nullopt, fixLastWordTaken,
         LayoutSwitchTrigger::off,
         lead + "No shortcut fixes a word now: set one for Fix last word on the Hotkeys page, then type 'ghbdtn' in "
                "any text field and press it."},
        // Nothing registers the shortcut while correction is off.
        {"correction off", DesktopVocabulary::x11, "ru", false, std::nullopt, {}, LayoutSwitchTrigger::leftShift,
         ruLead + "Набор выключен: включите переключатель «Набор» вверху этого окна, чтобы слова исправлялись."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryUserDefaults defaults;
        defaults.set(kUILanguageKey, c.language);
        const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                    c.vocabulary);
        SettingsStore settings(defaults);
        settings.setIsEnabled(c.correctionOn);
        if (c.fixLastWord) {
            settings.setHotkey(HotkeyAction::fixLastWord, *c.fixLastWord);
        }
        settings.setLayoutSwitchTrigger(c.tapKey);
        EXPECT_EQ(ImpactTexts::emptyStateMessage(ImpactTexts::waysToFixAWord(settings, c.errors), texts), c.expected);
    }
}

}  // namespace
}  // namespace orv
