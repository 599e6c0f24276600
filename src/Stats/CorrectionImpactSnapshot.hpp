#pragma once

#include "Stats/CorrectionStatsRecords.hpp"
#include "Stats/CorrectionStatsState.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the screens and menus show of the statistics: the document's figures turned into estimates, the top
// words, the layout suggestion and the latest achievements. Built on demand; nothing keeps it up to date.
struct CorrectionImpactSnapshot {
    std::string periodIdentifier;
    std::int64_t monthlyAutoCorrections = 0;
    std::int64_t manualCorrections = 0;
    std::int64_t automaticCorrections = 0;
    std::int64_t lifetimeCorrections = 0;
    std::int64_t savedKeystrokes = 0;  // measured keystrokes topped up for the corrections they do not cover
    std::int64_t typingCharacters = 0;
    double activeTypingSeconds = 0;
    double typingWordsPerMinute = 0;
    bool isUsingEstimatedTypingSpeed = true;
    std::int64_t estimatedSecondsSaved = 0;
    std::vector<DailyCorrectionBucket> dailyBuckets;
    std::vector<CorrectionExample> recentExamples;
    std::vector<TopWord> topMonthlyWords;
    std::vector<TopWord> topLifetimeWords;
    std::int64_t monthlyDistinctWordCount = 0;
    std::int64_t lifetimeDistinctWordCount = 0;
    std::optional<AppLayoutSuggestion> appLayoutSuggestion;
    // Of the achievements the catalog knows: up to 3 with a real unlock time, and all, latest first.
    std::vector<AchievementUnlock> recentAchievements;
    std::vector<AchievementUnlock> allAchievements;

    // From a loaded document, the stored per-application layouts and the current time (seconds since 1970).
    static CorrectionImpactSnapshot make(const CorrectionStatsState& state,
                                         const std::map<std::string, SuggestedLayout>& layoutDefaults,
                                         TimeInterval now);
    // Which lists of an earlier snapshot were made from the same words, or the same unlocks, as the document has.
    struct ListsStillHolding {
        bool topWords = false;
        bool achievements = false;
    };
    // The same, with the lists that still hold taken from `earlier`: they take the most work, and most changes
    // leave them alone.
    static CorrectionImpactSnapshot make(const CorrectionStatsState& state,
                                         const std::map<std::string, SuggestedLayout>& layoutDefaults, TimeInterval now,
                                         CorrectionImpactSnapshot&& earlier, ListsStillHolding holding);
    // The one part that follows the stored layouts and the time as well as the document.
    static std::optional<AppLayoutSuggestion> layoutSuggestion(
        const CorrectionStatsState& state, const std::map<std::string, SuggestedLayout>& layoutDefaults,
        TimeInterval now);

    bool operator==(const CorrectionImpactSnapshot&) const = default;
};

// The keystrokes credited to the document's corrections: measured keystrokes cover one correction per two of
// them, and every correction beyond those counts the usual 12. Falls back to the day buckets, and then to 12
// per correction, when nothing was measured. Stops at the largest count; the checked form gives none when the
// credit, or a sum on the way, is beyond it.
std::int64_t effectiveSavedKeystrokes(const CorrectionStatsState& state, std::int64_t lifetimeCorrections);
std::optional<std::int64_t> checkedEffectiveSavedKeystrokes(const CorrectionStatsState& state,
                                                            std::int64_t lifetimeCorrections);

}  // namespace orv
