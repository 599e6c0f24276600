#include "Stats/AchievementEvaluation.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::size_t kMinimumBackfillCount = 5;

std::int64_t yearOf(const StatsCalendar& calendar, Date date) {
    const std::optional<CalendarComponents> parts = calendar.components(date);
    return parts ? parts->year : 0;
}

}  // namespace

AchievementEvaluationInput CorrectionStatsStore::makeEvaluationInput(const CorrectionStatsState& state,
                                                                     Date now) const {
    AchievementEvaluationInput input;
    input.manualCorrections = state.manualCorrections;
    input.automaticCorrections = state.automaticCorrections;
    input.lifetimeCorrections = saturatingAdd(state.manualCorrections, state.automaticCorrections);
    input.savedKeystrokes = effectiveSavedKeystrokes(state, input.lifetimeCorrections);
    const double lifetimeSpeed =
        CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds)
            .value_or(CorrectionStats::estimatedWordsPerMinute);
    input.estimatedSecondsSaved = CorrectionStats::estimatedSecondsSaved(input.savedKeystrokes, lifetimeSpeed);
    input.dailyBuckets = state.dailyBuckets;
    input.lifetimeHourlyCorrections = state.lifetimeHourlyCorrections;
    input.peakSingleHourCorrections = state.peakSingleHourCorrections;
    input.aggressiveModeFirstUsedAt = state.aggressiveModeFirstUsedAt;
    input.usedAutoModes = state.usedAutoModes;
    input.weekendCorrections = state.weekendCorrections;
    input.recentDirections = state.recentDirections;
    for (const DailyCorrectionBucket& bucket : state.dailyBuckets) {
        input.longestSingleDayActiveSeconds = std::max(input.longestSingleDayActiveSeconds, bucket.activeTypingSeconds);
    }
    input.appCorrectionStats = state.appCorrectionStats;
    input.hasEditorBlacklistEntry = hasEditorBlacklistEntry();
    input.installDate = state.installDate;
    input.installYear =
        state.installDate > 0 ? yearOf(calendar_, Date::fromTimeIntervalSince1970(state.installDate)) : 0;
    input.currentYear = yearOf(calendar_, now);
    input.sevenDayMeasuredWPM = sevenDayMeasuredWPM(state);
    input.peakMeasuredWPM = state.peakMeasuredWPM;
    input.longestKnownStreakDays = state.longestKnownStreakDays;
    input.longestKnownWeeklyStreak = state.longestKnownWeeklyStreak;
    input.context = externalAchievementContext();
    input.now = now.timeIntervalSince1970();
    return input;
}

void CorrectionStatsStore::evaluateAchievements(CorrectionStatsState& state, Date now) const {
    const AchievementEvaluationInput input = makeEvaluationInput(state, now);
    std::vector<std::string> newIDs = AchievementEvaluator::satisfiedIDs(input);
    std::erase_if(newIDs, [&state](const std::string& id) { return state.unlockedAchievements.contains(id); });
    const bool backfillPending = !state.achievementsBackfillCompletedAt.has_value();
    if (newIDs.empty() && !backfillPending) {
        return;
    }
    const TimeInterval unlockedAt = backfillPending && newIDs.size() >= kMinimumBackfillCount
                                        ? CorrectionStats::backfillUnlockTime
                                        : now.timeIntervalSince1970();
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(input.currentYear));
    for (const std::string& id : newIDs) {
        const bool isYearly = id == "wrapped_year";
        state.unlockedAchievements[id] =
            AchievementUnlock{id, unlockedAt, isYearly ? std::optional<std::string>(year) : std::nullopt};
    }
    if (backfillPending) {
        state.achievementsBackfillCompletedAt = now.timeIntervalSince1970();
    }
}

}  // namespace orv
