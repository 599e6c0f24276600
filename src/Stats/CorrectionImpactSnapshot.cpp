#include "Stats/CorrectionImpactSnapshot.hpp"

#include "Settings/BuiltInAppRules.hpp"
#include "Stats/AchievementCatalog.hpp"
#include "Stats/AppLayoutSuggestionEngine.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr std::size_t kRecentAchievementCount = 3;

// The unlocks of the catalog's achievements. An id it does not know is a newer build's: the document keeps it for
// that build, but this one can neither show nor count it, nor hold it against the total of the catalog.
std::vector<AchievementUnlock> latestFirst(const std::map<std::string, AchievementUnlock>& unlocks) {
    std::vector<AchievementUnlock> sorted;
    sorted.reserve(unlocks.size());
    for (const auto& entry : unlocks) {
        if (AchievementCatalog::contains(entry.first)) {
            sorted.push_back(entry.second);
        }
    }
    // Ties keep the order of their ids, so a backfill lists the same way every time.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AchievementUnlock& a, const AchievementUnlock& b) {
        return a.unlockedAt > b.unlockedAt;
    });
    return sorted;
}

}  // namespace

std::int64_t effectiveSavedKeystrokes(const CorrectionStatsState& state, std::int64_t lifetimeCorrections) {
    return orLargestCount(checkedEffectiveSavedKeystrokes(state, lifetimeCorrections));
}

std::optional<std::int64_t> checkedEffectiveSavedKeystrokes(const CorrectionStatsState& state,
                                                            std::int64_t lifetimeCorrections) {
    if (lifetimeCorrections <= 0 || state.savedKeystrokes >= 1) {
        return CorrectionStats::creditedKeystrokes(state.savedKeystrokes, lifetimeCorrections);
    }
    // Nothing measured overall: the days may still say more than the fallback of 12 per correction.
    CheckedSum sum;
    for (const DailyCorrectionBucket& bucket : state.dailyBuckets) {
        sum.add(bucket.creditedKeystrokes());
    }
    if (sum.value() == 0) {
        return checkedMultiply(lifetimeCorrections, CorrectionStats::keystrokesPerCorrection);
    }
    return sum.value();
}

std::optional<AppLayoutSuggestion> CorrectionImpactSnapshot::layoutSuggestion(
    const CorrectionStatsState& state, const std::map<std::string, SuggestedLayout>& layoutDefaults, TimeInterval now) {
    return AppLayoutSuggestionEngine::suggestions(
        state.appCorrectionStats, layoutDefaults, state.dismissedAppLayoutSuggestions,
        state.snoozedAppLayoutSuggestions, BuiltInAppRules::defaultBlacklist(), BuiltInAppRules::codeEditors(), now);
}

CorrectionImpactSnapshot CorrectionImpactSnapshot::make(const CorrectionStatsState& state,
                                                        const std::map<std::string, SuggestedLayout>& layoutDefaults,
                                                        TimeInterval now) {
    return make(state, layoutDefaults, now, CorrectionImpactSnapshot(), ListsStillHolding());
}

CorrectionImpactSnapshot CorrectionImpactSnapshot::make(const CorrectionStatsState& state,
                                                        const std::map<std::string, SuggestedLayout>& layoutDefaults,
                                                        TimeInterval now, CorrectionImpactSnapshot&& earlier,
                                                        ListsStillHolding holding) {
    CorrectionImpactSnapshot snapshot;
    snapshot.periodIdentifier = state.periodIdentifier;
    snapshot.monthlyAutoCorrections = state.monthlyAutoCorrections;
    snapshot.manualCorrections = state.manualCorrections;
    snapshot.automaticCorrections = state.automaticCorrections;
    snapshot.lifetimeCorrections = saturatingAdd(state.manualCorrections, state.automaticCorrections);
    snapshot.savedKeystrokes = effectiveSavedKeystrokes(state, snapshot.lifetimeCorrections);
    snapshot.typingCharacters = state.typingCharacters;
    snapshot.activeTypingSeconds = state.activeTypingSeconds;
    const std::optional<double> measured =
        CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds);
    snapshot.typingWordsPerMinute = measured.value_or(CorrectionStats::estimatedWordsPerMinute);
    snapshot.isUsingEstimatedTypingSpeed = !measured.has_value();
    if (holding.topWords) {
        snapshot.topMonthlyWords = std::move(earlier.topMonthlyWords);
        snapshot.topLifetimeWords = std::move(earlier.topLifetimeWords);
    } else {
        snapshot.topMonthlyWords =
            CorrectionStatsStore::topWords(state.monthlyMostCorrectedWords, CorrectionStats::topWordCount);
        snapshot.topLifetimeWords =
            CorrectionStatsStore::topWords(state.lifetimeMostCorrectedWords, CorrectionStats::topWordCount);
    }
    snapshot.monthlyDistinctWordCount = static_cast<std::int64_t>(state.monthlyMostCorrectedWords.size());
    snapshot.lifetimeDistinctWordCount = static_cast<std::int64_t>(state.lifetimeMostCorrectedWords.size());
    snapshot.appLayoutSuggestion = layoutSuggestion(state, layoutDefaults, now);
    if (holding.achievements) {
        snapshot.allAchievements = std::move(earlier.allAchievements);
        snapshot.recentAchievements = std::move(earlier.recentAchievements);
    } else {
        snapshot.allAchievements = latestFirst(state.unlockedAchievements);
        for (const AchievementUnlock& unlock : snapshot.allAchievements) {
            if (snapshot.recentAchievements.size() == kRecentAchievementCount) {
                break;
            }
            if (unlock.unlockedAt > CorrectionStats::backfillUnlockTime) {
                snapshot.recentAchievements.push_back(unlock);
            }
        }
    }
    snapshot.estimatedSecondsSaved =
        CorrectionStats::estimatedSecondsSaved(snapshot.savedKeystrokes, snapshot.typingWordsPerMinute);
    snapshot.dailyBuckets = state.dailyBuckets;
    snapshot.recentExamples = state.recentExamples;
    return snapshot;
}

}  // namespace orv
