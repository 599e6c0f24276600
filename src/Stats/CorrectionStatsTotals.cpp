#include "Stats/CorrectionStatsTotals.hpp"

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>

namespace orv {
namespace {

// Every span of days the screens add up lies within all of them, and no count is negative.
bool daysAddUp(const std::vector<DailyCorrectionBucket>& buckets) {
    CheckedSum keystrokes;
    CheckedSum seconds;
    CheckedSum characters;
    for (const DailyCorrectionBucket& bucket : buckets) {
        keystrokes.add(bucket.creditedKeystrokes());
        seconds.add(bucket.checkedSecondsSaved());
        characters.add(bucket.typingCharacters);
    }
    return keystrokes.value() && seconds.value() && characters.value();
}

bool lifetimeKeystrokesAddUp(const CorrectionStatsState& state, std::int64_t lifetimeCorrections) {
    const std::optional<std::int64_t> saved = checkedEffectiveSavedKeystrokes(state, lifetimeCorrections);
    if (!saved) {
        return false;
    }
    const double speed = CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds)
                             .value_or(CorrectionStats::estimatedWordsPerMinute);
    // The time-saved card credits the snapshot's keystrokes once more against the lifetime corrections.
    return CorrectionStats::creditedKeystrokes(*saved, lifetimeCorrections) &&
           CorrectionStats::checkedSecondsSaved(*saved, speed);
}

bool applicationsAddUp(const std::map<std::string, AppCorrectionStat>& applications) {
    return std::ranges::all_of(applications, [](const auto& entry) { return applicationTotalsFit(entry.second); });
}

}  // namespace

bool lifetimeTotalsFit(const CorrectionStatsState& state) {
    const std::optional<std::int64_t> lifetime = checkedAdd(state.manualCorrections, state.automaticCorrections);
    return lifetime && lifetimeKeystrokesAddUp(state, *lifetime);
}

bool dayTotalsFit(const CorrectionStatsState& state) {
    return daysAddUp(state.dailyBuckets) && lifetimeTotalsFit(state);
}

bool hourTotalsFit(const std::vector<std::int64_t>& hours) {
    CheckedSum sum;
    for (const std::int64_t count : hours) {
        sum.add(count);
    }
    return sum.value().has_value();
}

bool applicationTotalsFit(const AppCorrectionStat& application) {
    return checkedAdd(application.enToRuFixes, application.ruToEnFixes).has_value();
}

bool countsFarBelowTheLargest(const CorrectionStatsState& state) {
    const auto farBelow = [](std::int64_t count) { return count < kCountFarBelowTheLargest; };
    return farBelow(state.manualCorrections) && farBelow(state.automaticCorrections) &&
           farBelow(state.savedKeystrokes) && std::ranges::all_of(state.lifetimeHourlyCorrections, farBelow) &&
           std::ranges::all_of(state.dailyBuckets,
                               [&](const DailyCorrectionBucket& day) {
                                   return farBelow(day.manualCorrections) && farBelow(day.automaticCorrections) &&
                                          farBelow(day.savedKeystrokes) && farBelow(day.typingCharacters);
                               }) &&
           std::ranges::all_of(state.appCorrectionStats, [&](const auto& entry) {
               return farBelow(entry.second.enToRuFixes) && farBelow(entry.second.ruToEnFixes);
           });
}

std::optional<std::string> fieldWithTotalsBeyondACount(const CorrectionStatsState& state) {
    const std::optional<std::int64_t> lifetime = checkedAdd(state.manualCorrections, state.automaticCorrections);
    if (!lifetime) {
        return "automaticCorrections";
    }
    if (!daysAddUp(state.dailyBuckets)) {
        return "dailyBuckets";
    }
    if (!lifetimeKeystrokesAddUp(state, *lifetime)) {
        return "savedKeystrokes";
    }
    if (!hourTotalsFit(state.lifetimeHourlyCorrections)) {
        return "lifetimeHourlyCorrections";
    }
    if (!applicationsAddUp(state.appCorrectionStats)) {
        return "appCorrectionStats";
    }
    return std::nullopt;
}

}  // namespace orv
