#pragma once

#include "Stats/CorrectionStatsRecords.hpp"
#include "Support/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Everything the achievement criteria look at, condensed from the statistics document and the few facts kept
// outside it. Built afresh for each evaluation.
struct AchievementEvaluationInput {
    std::int64_t manualCorrections = 0;
    std::int64_t automaticCorrections = 0;
    std::int64_t lifetimeCorrections = 0;
    std::int64_t savedKeystrokes = 0;  // measured, topped up for the corrections they do not cover
    std::int64_t estimatedSecondsSaved = 0;
    std::vector<DailyCorrectionBucket> dailyBuckets;
    std::vector<std::int64_t> lifetimeHourlyCorrections;
    std::int64_t peakSingleHourCorrections = 0;
    std::optional<TimeInterval> aggressiveModeFirstUsedAt;
    std::set<std::string> usedAutoModes;
    std::int64_t weekendCorrections = 0;
    std::vector<DirectionTimestamp> recentDirections;
    double longestSingleDayActiveSeconds = 0;
    std::map<std::string, AppCorrectionStat> appCorrectionStats;
    bool hasEditorBlacklistEntry = false;
    TimeInterval installDate = 0;
    std::int64_t installYear = 0;  // 0 when the install date is unknown
    std::int64_t currentYear = 0;
    std::optional<double> sevenDayMeasuredWPM;
    double peakMeasuredWPM = 0;
    std::int64_t longestKnownStreakDays = 0;
    std::int64_t longestKnownWeeklyStreak = 0;
    AchievementExternalContext context;
    TimeInterval now = 0;  // seconds since 1970

    bool operator==(const AchievementEvaluationInput&) const = default;
};

// Whether the achievement's criterion holds; an id outside the catalog never does.
bool evaluateAchievementCriterion(std::string_view id, const AchievementEvaluationInput& input);

struct AchievementEvaluator {
    // Every catalog id whose criterion holds, in catalog order.
    static std::vector<std::string> satisfiedIDs(const AchievementEvaluationInput& input);
    // The same among the ids not unlocked yet, whose criteria alone are asked.
    static std::vector<std::string> newlySatisfiedIDs(const AchievementEvaluationInput& input,
                                                      const std::map<std::string, AchievementUnlock>& unlocked);
    // The catalog indices, ascending, of those among the indices given whose criteria hold, into `satisfied`, reusing
    // its storage: the indices given are those lockedCatalogIndices() finds, which a caller evaluating the same
    // unlocks again and again keeps.
    static void newlySatisfiedIndices(const AchievementEvaluationInput& input,
                                      const std::vector<std::size_t>& lockedCatalogIndices,
                                      std::vector<std::size_t>& satisfied);
    // The catalog indices, ascending, of the achievements not among the unlocks.
    static std::vector<std::size_t> lockedCatalogIndices(const std::map<std::string, AchievementUnlock>& unlocked);
    // The same into `locked`, reusing its storage: the list only shrinks as achievements unlock, so refilling it
    // allocates nothing.
    static void lockedCatalogIndices(const std::map<std::string, AchievementUnlock>& unlocked,
                                     std::vector<std::size_t>& locked);
    // An English-to-Russian and a Russian-to-English fix within a minute of each other among the recent ones.
    static bool isPolyglot(const AchievementEvaluationInput& input);
};

}  // namespace orv
