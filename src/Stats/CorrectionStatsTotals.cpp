#include "Stats/CorrectionStatsTotals.hpp"

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"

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

bool hoursAddUp(const std::vector<std::int64_t>& hours) {
    CheckedSum sum;
    for (const std::int64_t count : hours) {
        sum.add(count);
    }
    return sum.value().has_value();
}

bool applicationsAddUp(const std::map<std::string, AppCorrectionStat>& applications) {
    for (const auto& entry : applications) {
        if (!checkedAdd(entry.second.enToRuFixes, entry.second.ruToEnFixes)) {
            return false;
        }
    }
    return true;
}

}  // namespace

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
    if (!hoursAddUp(state.lifetimeHourlyCorrections)) {
        return "lifetimeHourlyCorrections";
    }
    if (!applicationsAddUp(state.appCorrectionStats)) {
        return "appCorrectionStats";
    }
    return std::nullopt;
}

}  // namespace orv
