#include "Stats/AchievementCatalog.hpp"
#include "Stats/AchievementEvaluation.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::size_t kMinimumBackfillCount = 5;

std::int64_t yearOf(const std::optional<CalendarComponents>& parts) {
    return parts ? parts->year : 0;
}

// Lends the document's collections to the input for as long as it lives, so that an evaluation copies none.
class LentCollections {
public:
    LentCollections(CorrectionStatsState& state, AchievementEvaluationInput& input) : state_(state), input_(input) {
        exchange();
    }
    ~LentCollections() { exchange(); }
    LentCollections(const LentCollections&) = delete;
    LentCollections& operator=(const LentCollections&) = delete;

private:
    void exchange() {
        std::swap(state_.dailyBuckets, input_.dailyBuckets);
        std::swap(state_.lifetimeHourlyCorrections, input_.lifetimeHourlyCorrections);
        std::swap(state_.usedAutoModes, input_.usedAutoModes);
        std::swap(state_.recentDirections, input_.recentDirections);
        std::swap(state_.appCorrectionStats, input_.appCorrectionStats);
    }

    CorrectionStatsState& state_;
    AchievementEvaluationInput& input_;
};

// An entry of the unlocks' map for the achievement at the catalog index, its id in place and the rest to be filled in.
std::map<std::string, AchievementUnlock>::node_type unlockEntry(std::size_t catalogIndex) {
    const std::string& id = AchievementCatalog::all()[catalogIndex].id;
    std::map<std::string, AchievementUnlock> made;
    made.emplace(id, AchievementUnlock{id, 0, std::nullopt});
    return made.extract(made.begin());
}

}  // namespace

AchievementEvaluationInput CorrectionStatsStore::makeEvaluationInput(const CorrectionStatsState& state,
                                                                     Date now) const {
    AchievementEvaluationInput input = evaluationFigures(state, now);
    input.dailyBuckets = state.dailyBuckets;
    input.lifetimeHourlyCorrections = state.lifetimeHourlyCorrections;
    input.usedAutoModes = state.usedAutoModes;
    input.recentDirections = state.recentDirections;
    input.appCorrectionStats = state.appCorrectionStats;
    return input;
}

AchievementEvaluationInput CorrectionStatsStore::evaluationFigures(const CorrectionStatsState& state, Date now) const {
    AchievementEvaluationInput input;
    input.manualCorrections = state.manualCorrections;
    input.automaticCorrections = state.automaticCorrections;
    input.lifetimeCorrections = saturatingAdd(state.manualCorrections, state.automaticCorrections);
    input.savedKeystrokes = effectiveSavedKeystrokes(state, input.lifetimeCorrections);
    const double lifetimeSpeed =
        CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds)
            .value_or(CorrectionStats::estimatedWordsPerMinute);
    input.estimatedSecondsSaved = CorrectionStats::estimatedSecondsSaved(input.savedKeystrokes, lifetimeSpeed);
    input.peakSingleHourCorrections = state.peakSingleHourCorrections;
    input.aggressiveModeFirstUsedAt = state.aggressiveModeFirstUsedAt;
    input.weekendCorrections = state.weekendCorrections;
    input.longestSingleDayActiveSeconds = longestDayActiveSeconds(state);
    input.hasEditorBlacklistEntry = hasEditorBlacklistEntry();
    input.installDate = state.installDate;
    input.installYear =
        state.installDate > 0 ? yearOf(calendarReading(Date::fromTimeIntervalSince1970(state.installDate))) : 0;
    input.currentYear = yearOf(calendarReading(now));
    input.sevenDayMeasuredWPM = sevenDayMeasuredWPM(state);
    input.peakMeasuredWPM = state.peakMeasuredWPM;
    input.longestKnownStreakDays = state.longestKnownStreakDays;
    input.longestKnownWeeklyStreak = state.longestKnownWeeklyStreak;
    input.context = externalAchievementContext();
    input.now = now.timeIntervalSince1970();
    return input;
}

double CorrectionStatsStore::longestDayActiveSeconds(const CorrectionStatsState& state) const {
    const std::vector<DailyCorrectionBucket>& buckets = state.dailyBuckets;
    if (buckets.empty()) {
        return 0;
    }
    const bool kept = document_ && &state == &*document_ && !customEvaluation_;
    const bool stillHolds = kept && longestDay_ && longestDay_->generation == generation_ &&
                            longestDay_->bucketCount == buckets.size() &&
                            longestDay_->firstDay == buckets.front().dayIdentifier &&
                            longestDay_->lastDay == buckets.back().dayIdentifier;
    if (!stillHolds) {
        double longest = 0;
        for (auto bucket = buckets.begin(); bucket + 1 != buckets.end(); ++bucket) {
            longest = std::max(longest, bucket->activeTypingSeconds);
        }
        if (!kept) {
            return std::max(longest, buckets.back().activeTypingSeconds);
        }
        longestDay_ = LongestDayReading{generation_, buckets.size(), buckets.front().dayIdentifier,
                                        buckets.back().dayIdentifier, longest};
    }
    return std::max(longestDay_->activeSecondsBeforeLast, buckets.back().activeTypingSeconds);
}

// The kept document's unlocks change only by an evaluation that adds some or with the whole document, both of which
// the changes count: read once for each of their versions, not at every evaluation.
const std::vector<std::size_t>& CorrectionStatsStore::lockedCatalogIndices(const CorrectionStatsState& state) const {
    const bool kept = document_ && &state == &*document_;
    const UnlockedReading::Version version{generation_, changes_.achievementsVersion()};
    if (!kept || !unlockedReading_ || unlockedReading_->version != version) {
        if (!unlockedReading_) {
            unlockedReading_.emplace();
        }
        unlockedReading_->version = kept ? std::optional(version) : std::nullopt;
        AchievementEvaluator::lockedCatalogIndices(state.unlockedAchievements, unlockedReading_->locked);
        prepareUnlocks(unlockedReading_->locked);
    }
    return unlockedReading_->locked;
}

void CorrectionStatsStore::prepareUnlocks(const std::vector<std::size_t>& catalogIndices) const {
    preparedUnlocks_.resize(AchievementCatalog::all().size());
    for (const std::size_t index : catalogIndices) {
        if (preparedUnlocks_[index].empty()) {
            preparedUnlocks_[index] = unlockEntry(index);
        }
    }
}

const std::vector<std::size_t>& CorrectionStatsStore::evaluateAchievements(CorrectionStatsState& state,
                                                                          Date now) const {
    AchievementEvaluationInput input = evaluationFigures(state, now);
    // Room for the whole catalog, made at the first evaluation, so that no later unlock makes any.
    earned_.reserve(AchievementCatalog::all().size());
    {
        const LentCollections lent(state, input);
        AchievementEvaluator::newlySatisfiedIndices(input, lockedCatalogIndices(state), earned_);
    }
    const bool backfillPending = !state.achievementsBackfillCompletedAt.has_value();
    if (earned_.empty() && !backfillPending) {
        return earned_;
    }
    const TimeInterval unlockedAt = backfillPending && earned_.size() >= kMinimumBackfillCount
                                        ? CorrectionStats::backfillUnlockTime
                                        : now.timeIntervalSince1970();
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(input.currentYear));
    // Made ready already when the locked achievements were found, unless another document took them since.
    prepareUnlocks(earned_);
    for (const std::size_t index : earned_) {
        UnlockEntry entry = std::move(preparedUnlocks_[index]);
        AchievementUnlock& unlock = entry.mapped();
        unlock.unlockedAt = unlockedAt;
        unlock.period = unlock.id == "wrapped_year" ? std::optional<std::string>(year) : std::nullopt;
        state.unlockedAchievements.insert(std::move(entry));
    }
    if (backfillPending) {
        state.achievementsBackfillCompletedAt = now.timeIntervalSince1970();
    }
    return earned_;
}

}  // namespace orv
