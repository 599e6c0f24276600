#include "Stats/AchievementEvaluation.hpp"

#include "Stats/AchievementCatalog.hpp"
#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using Input = AchievementEvaluationInput;
using Change = void (*)(Input&);

std::vector<std::int64_t> hours(std::size_t first, std::vector<std::int64_t> counts) {
    std::vector<std::int64_t> hourly(24, 0);
    std::copy(counts.begin(), counts.end(), hourly.begin() + static_cast<std::ptrdiff_t>(first));
    return hourly;
}

AppCorrectionStat fixes(std::int64_t enToRu, std::int64_t ruToEn) {
    AppCorrectionStat stat;
    stat.enToRuFixes = enToRu;
    stat.ruToEnFixes = ruToEn;
    return stat;
}

// Each criterion just below its threshold and exactly at it, starting from an input that earns nothing.
struct ThresholdCase {
    const char* id;
    Change below;
    Change at;
};

const ThresholdCase kThresholdCases[] = {
    {"first_fix", [](Input& in) { in.lifetimeCorrections = 0; }, [](Input& in) { in.lifetimeCorrections = 1; }},
    {"corrections_100", [](Input& in) { in.lifetimeCorrections = 99; },
     [](Input& in) { in.lifetimeCorrections = 100; }},
    {"corrections_1k", [](Input& in) { in.lifetimeCorrections = 999; },
     [](Input& in) { in.lifetimeCorrections = 1000; }},
    {"corrections_10k", [](Input& in) { in.lifetimeCorrections = 9999; },
     [](Input& in) { in.lifetimeCorrections = 10000; }},
    {"corrections_50k", [](Input& in) { in.lifetimeCorrections = 49999; },
     [](Input& in) { in.lifetimeCorrections = 50000; }},
    {"keystrokes_1k", [](Input& in) { in.savedKeystrokes = 999; }, [](Input& in) { in.savedKeystrokes = 1000; }},
    {"keystrokes_10k", [](Input& in) { in.savedKeystrokes = 9999; }, [](Input& in) { in.savedKeystrokes = 10000; }},
    {"keystrokes_100k", [](Input& in) { in.savedKeystrokes = 99999; }, [](Input& in) { in.savedKeystrokes = 100000; }},
    {"time_30m", [](Input& in) { in.estimatedSecondsSaved = 1799; },
     [](Input& in) { in.estimatedSecondsSaved = 1800; }},
    {"time_1h", [](Input& in) { in.estimatedSecondsSaved = 3599; }, [](Input& in) { in.estimatedSecondsSaved = 3600; }},
    {"time_5h", [](Input& in) { in.estimatedSecondsSaved = 17999; },
     [](Input& in) { in.estimatedSecondsSaved = 18000; }},
    {"time_10h", [](Input& in) { in.estimatedSecondsSaved = 35999; },
     [](Input& in) { in.estimatedSecondsSaved = 36000; }},
    {"time_1d", [](Input& in) { in.estimatedSecondsSaved = 86399; },
     [](Input& in) { in.estimatedSecondsSaved = 86400; }},
    {"streak_7d", [](Input& in) { in.longestKnownStreakDays = 6; }, [](Input& in) { in.longestKnownStreakDays = 7; }},
    {"streak_30d", [](Input& in) { in.longestKnownStreakDays = 29; },
     [](Input& in) { in.longestKnownStreakDays = 30; }},
    {"streak_100d", [](Input& in) { in.longestKnownStreakDays = 99; },
     [](Input& in) { in.longestKnownStreakDays = 100; }},
    {"streak_365d", [](Input& in) { in.longestKnownStreakDays = 364; },
     [](Input& in) { in.longestKnownStreakDays = 365; }},
    {"weekly_streak_4", [](Input& in) { in.longestKnownWeeklyStreak = 3; },
     [](Input& in) { in.longestKnownWeeklyStreak = 4; }},
    {"wpm_60", [](Input& in) { in.sevenDayMeasuredWPM = 59.99; }, [](Input& in) { in.sevenDayMeasuredWPM = 60.0; }},
    {"wpm_80", [](Input& in) { in.sevenDayMeasuredWPM = 79.99; }, [](Input& in) { in.sevenDayMeasuredWPM = 80.0; }},
    {"wpm_100", [](Input& in) { in.sevenDayMeasuredWPM = 99.99; }, [](Input& in) { in.sevenDayMeasuredWPM = 100.0; }},
    {"wpm_personal_best", [](Input& in) { in.peakMeasuredWPM = 56.9; }, [](Input& in) { in.peakMeasuredWPM = 57.0; }},
    {"my_terms_10", [](Input& in) { in.context.myTermsCount = 9; }, [](Input& in) { in.context.myTermsCount = 10; }},
    {"my_terms_100", [](Input& in) { in.context.myTermsCount = 99; }, [](Input& in) { in.context.myTermsCount = 100; }},
    {"learned_pairs_50", [](Input& in) { in.context.learnedPairsCount = 49; },
     [](Input& in) { in.context.learnedPairsCount = 50; }},
    {"app_rule_first", [](Input& in) { in.context.appProfilesCount = 0; },
     [](Input& in) { in.context.appProfilesCount = 1; }},
    {"app_rule_5", [](Input& in) { in.context.appProfilesCount = 4; },
     [](Input& in) { in.context.appProfilesCount = 5; }},
    {"mode_explorer",
     [](Input& in) {
         in.usedAutoModes = {"normal", "aggressive"};
     },
     [](Input& in) {
         in.usedAutoModes = {"normal", "aggressive", "conservative"};
     }},
    {"aggressive_first", [](Input& in) { in.aggressiveModeFirstUsedAt.reset(); },
     [](Input& in) { in.aggressiveModeFirstUsedAt = 1741000000.0; }},
    {"undo_first", [](Input& in) { in.context.negativeCorrectionsCount = 0; },
     [](Input& in) { in.context.negativeCorrectionsCount = 1; }},
    {"negative_pair_10", [](Input& in) { in.context.negativeCorrectionsCount = 9; },
     [](Input& in) { in.context.negativeCorrectionsCount = 10; }},
    // Stored out of time order: the pair is found after sorting.
    {"polyglot",
     [](Input& in) {
         in.recentDirections = {{CorrectionDirection::ruToEn, 1060.5},
                                {CorrectionDirection::enToRu, 1000.0},
                                {CorrectionDirection::unknown, 1030.0}};
     },
     [](Input& in) {
         in.recentDirections = {{CorrectionDirection::ruToEn, 1060.0}, {CorrectionDirection::enToRu, 1000.0}};
     }},
    {"night_owl",
     [](Input& in) {
         in.lifetimeHourlyCorrections = hours(0, {20, 20, 20, 20, 19});
     },
     [](Input& in) {
         in.lifetimeHourlyCorrections = hours(0, {20, 20, 20, 20, 20});
     }},
    {"early_bird",
     [](Input& in) {
         in.lifetimeHourlyCorrections = hours(5, {33, 33, 33});
     },
     [](Input& in) {
         in.lifetimeHourlyCorrections = hours(5, {34, 33, 33});
     }},
    {"coffee_break", [](Input& in) { in.peakSingleHourCorrections = 49; },
     [](Input& in) { in.peakSingleHourCorrections = 50; }},
    {"slack_tamer",
     [](Input& in) {
         in.appCorrectionStats = {{"com.electron.slack", fixes(50, 49)}};
     },
     [](Input& in) {
         in.appCorrectionStats = {{"com.apple.mail", fixes(500, 0)},
                                  {"com.electron.slack", fixes(50, 49)},
                                  {"com.tinyspeck", fixes(1, 1)},
                                  {"com.tinyspeck.chat", fixes(60, 40)},
                                  {"com.zzz", fixes(500, 0)}};
     }},
    // On an X session an application is named by its windows' class.
    {"slack_tamer", [](Input& in) { in.appCorrectionStats = {{"Slack", fixes(50, 49)}, {"slack", fixes(60, 40)}}; },
     [](Input& in) { in.appCorrectionStats = {{"Slack", fixes(50, 50)}}; }},
    {"editor_immune", [](Input& in) { in.hasEditorBlacklistEntry = false; },
     [](Input& in) { in.hasEditorBlacklistEntry = true; }},
    {"weekend_warrior", [](Input& in) { in.weekendCorrections = 999; },
     [](Input& in) { in.weekendCorrections = 1000; }},
    {"marathon", [](Input& in) { in.longestSingleDayActiveSeconds = 1799.9; },
     [](Input& in) { in.longestSingleDayActiveSeconds = 1800.0; }},
    {"anniversary_1y", [](Input& in) { in.installDate = in.now - 31535999.5; },
     [](Input& in) { in.installDate = in.now - 31536000.0; }},
    {"wrapped_year", [](Input& in) { in.installYear = 2025; }, [](Input& in) { in.installYear = 2024; }},
};

TEST(AchievementCriteria, EachHoldsFromItsThresholdOn) {
    Input nothing;
    nothing.lifetimeHourlyCorrections = std::vector<std::int64_t>(24, 0);
    nothing.currentYear = 2025;
    nothing.now = 1741780000.0;
    ASSERT_TRUE(AchievementEvaluator::satisfiedIDs(nothing).empty());

    std::set<std::string> covered;
    for (const ThresholdCase& row : kThresholdCases) {
        SCOPED_TRACE(row.id);
        covered.insert(row.id);
        Input below = nothing;
        row.below(below);
        EXPECT_FALSE(evaluateAchievementCriterion(row.id, below));
        Input at = nothing;
        row.at(at);
        EXPECT_TRUE(evaluateAchievementCriterion(row.id, at));
        // Reaching one threshold earns that achievement alone.
        const std::vector<std::string> satisfied = AchievementEvaluator::satisfiedIDs(at);
        EXPECT_EQ(std::count(satisfied.begin(), satisfied.end(), row.id), 1);
    }
    std::set<std::string> catalog;
    for (const AchievementDescriptor& achievement : AchievementCatalog::all()) {
        catalog.insert(achievement.id);
    }
    EXPECT_EQ(covered, catalog);
}

// Only achievements not unlocked yet are asked, and they come in catalog order, whatever else the unlocks hold.
TEST(AchievementCriteria, NewlySatisfiedSkipsTheUnlockedAndKeepsCatalogOrder) {
    Input input;
    input.lifetimeCorrections = 1000;  // first_fix, corrections_100, corrections_1k
    input.peakMeasuredWPM = 57.0;      // wpm_personal_best
    const auto unlocks = [](std::initializer_list<const char*> ids) {
        std::map<std::string, AchievementUnlock> unlocked;
        for (const char* id : ids) {
            unlocked[id] = AchievementUnlock{id, 1.0, std::nullopt};
        }
        return unlocked;
    };
    const struct {
        std::map<std::string, AchievementUnlock> unlocked;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"first_fix", "corrections_100", "corrections_1k", "wpm_personal_best"}},
        {unlocks({"corrections_100", "a_retired_one", "zz_retired_one"}),
         {"first_fix", "corrections_1k", "wpm_personal_best"}},
        {unlocks({"first_fix", "corrections_1k", "corrections_100", "wpm_personal_best", "first_fix_"}), {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(AchievementEvaluator::newlySatisfiedIDs(input, row.unlocked), row.expected);
    }
}

// A document that earns `count` achievements (0, or 3 to 7) and has never been evaluated.
CorrectionStatsState earning(int count) {
    CorrectionStatsState state;
    if (count == 0) {
        return state;
    }
    state.manualCorrections = 100;  // first_fix, corrections_100, keystrokes_1k
    state.longestKnownStreakDays = count >= 4 ? 7 : 0;
    state.longestKnownWeeklyStreak = count >= 5 ? 4 : 0;
    state.peakMeasuredWPM = count >= 6 ? 57.0 : 0.0;
    if (count >= 7) {
        state.usedAutoModes = {"normal", "aggressive", "conservative"};
    }
    return state;
}

class AchievementUnlocking : public StatsStoreTest {
protected:
    double now() const { return clock.now().timeIntervalSince1970(); }
};

// Achievements found all at once on a document's first evaluation were earned at unknown earlier times.
TEST_F(AchievementUnlocking, OnlyAFirstEvaluationFindingFiveOrMoreBackdatesThem) {
    const struct {
        int earned;
        bool evaluatedBefore;
        double expectedTime;  // 0: the current time
    } cases[] = {{7, false, 1.0}, {5, false, 1.0}, {4, false, 0}, {6, true, 0}, {0, false, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.earned << " earned, evaluated before: " << row.evaluatedBefore);
        CorrectionStatsState state = earning(row.earned);
        if (row.evaluatedBefore) {
            state.achievementsBackfillCompletedAt = 1000.0;
        }
        store.evaluateAchievements(state, clock.now());

        EXPECT_EQ(state.unlockedAchievements.size(), static_cast<std::size_t>(row.earned));
        for (const auto& [id, unlock] : state.unlockedAchievements) {
            EXPECT_EQ(unlock.id, id);
            EXPECT_EQ(unlock.unlockedAt, row.expectedTime > 0 ? row.expectedTime : now());
        }
        EXPECT_EQ(state.achievementsBackfillCompletedAt, row.evaluatedBefore ? 1000.0 : now());
    }
}

TEST_F(AchievementUnlocking, AnUnlockKeepsItsFirstDate) {
    store.recordCorrection(CorrectionKind::manual, "руддщ", "hello", std::nullopt, std::nullopt, std::nullopt);
    const double firstFixAt = now();
    EXPECT_EQ(storedState().unlockedAchievements.at("first_fix"), (AchievementUnlock{"first_fix", firstFixAt, {}}));

    clock.advance(86400);
    store.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", std::nullopt, std::nullopt, std::nullopt);
    const CorrectionStatsState afterSecond = storedState();
    EXPECT_EQ(afterSecond.unlockedAchievements.at("first_fix").unlockedAt, firstFixAt);
    EXPECT_EQ(afterSecond.achievementsBackfillCompletedAt, firstFixAt);

    // Earned once, with the year it was first earned in, even though every later year meets it again.
    CorrectionStatsState state = afterSecond;
    state.installDate = local(2024, 6, 1).timeIntervalSince1970();
    store.evaluateAchievements(state, local(2025, 1, 2));
    store.evaluateAchievements(state, local(2026, 1, 2));
    EXPECT_EQ(state.unlockedAchievements.at("wrapped_year"),
              (AchievementUnlock{"wrapped_year", local(2025, 1, 2).timeIntervalSince1970(), "2025"}));
    EXPECT_EQ(state.unlockedAchievements.at("first_fix").unlockedAt, firstFixAt);

    // Nothing new after the first evaluation leaves the document as it was.
    const CorrectionStatsState before = state;
    store.evaluateAchievements(state, local(2026, 2, 2));
    EXPECT_EQ(state, before);
}

// The longest day counts whichever day grew, the last or one before it, as when the clock was set back a day.
TEST_F(AchievementUnlocking, AMarathonOnAnEarlierDayCountsToo) {
    clock.set(local(2025, 3, 10, 9));
    store.recordTypingActivity(100, 1000);
    clock.set(local(2025, 3, 11, 9));
    store.recordTypingActivity(100, 10);
    EXPECT_EQ(storedState().unlockedAchievements.count("marathon"), 0u);

    clock.set(local(2025, 3, 10, 18));
    store.recordTypingActivity(100, 900);
    EXPECT_EQ(storedState().unlockedAchievements.count("marathon"), 1u);
}

}  // namespace
}  // namespace orv
