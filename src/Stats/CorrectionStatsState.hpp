#pragma once

#include "Stats/CorrectionStatsRecords.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

// The whole statistics document, kept as one JSON value. The store owns every change to it; the bounds and
// orderings noted here are what the store keeps when it writes.
struct CorrectionStatsState {
    std::string periodIdentifier;  // the month being counted, "%04d-%02d"
    std::int64_t monthlyAutoCorrections = 0;
    std::int64_t manualCorrections = 0;     // lifetime
    std::int64_t automaticCorrections = 0;  // lifetime
    std::int64_t savedKeystrokes = 0;       // measured, lifetime
    std::int64_t typingCharacters = 0;      // measured, lifetime
    double activeTypingSeconds = 0;         // lifetime
    std::vector<DailyCorrectionBucket> dailyBuckets;  // ascending by day, one per day, at most 90
    std::vector<CorrectionExample> recentExamples;    // newest first
    std::map<std::string, WordStat> monthlyMostCorrectedWords;  // by word key, at most 200
    std::map<std::string, WordStat> lifetimeMostCorrectedWords;
    std::map<std::string, AppCorrectionStat> appCorrectionStats;  // by bundle identifier, at most 50
    std::set<std::string> dismissedAppLayoutSuggestions;
    std::map<std::string, std::int64_t> snoozedAppLayoutSuggestions;  // total fixes when snoozed
    std::map<std::string, AchievementUnlock> unlockedAchievements;    // by achievement id
    std::optional<TimeInterval> achievementsBackfillCompletedAt;
    std::vector<std::int64_t> lifetimeHourlyCorrections = std::vector<std::int64_t>(24, 0);  // by hour of day
    std::string currentHourIdentifier;  // "%04d-%02d-%02d %02d"
    std::int64_t currentHourCorrections = 0;
    std::int64_t peakSingleHourCorrections = 0;
    std::optional<TimeInterval> aggressiveModeFirstUsedAt;
    std::set<std::string> usedAutoModes;  // stored names of the modes automatic corrections ran under
    std::int64_t weekendCorrections = 0;
    std::vector<DirectionTimestamp> recentDirections;  // oldest first, at most 4
    TimeInterval installDate = 0;  // 0 or less: set at the next load
    double peakMeasuredWPM = 0;
    std::int64_t longestKnownStreakDays = 0;
    std::int64_t longestKnownWeeklyStreak = 0;

    bool operator==(const CorrectionStatsState&) const = default;
};

}  // namespace orv
