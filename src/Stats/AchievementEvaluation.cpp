#include "Stats/AchievementEvaluation.hpp"

#include "Stats/AchievementCatalog.hpp"
#include "Stats/SaturatingMath.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace orv {
namespace {

using Input = AchievementEvaluationInput;
using Criterion = bool (*)(const Input&);

constexpr TimeInterval kPolyglotWindow = 60.0;
constexpr TimeInterval kOneYear = 365.0 * 86400.0;

// Corrections in the hours [first, last] of the day; a history of any other shape than 24 hours counts nothing.
std::int64_t correctionsInHours(const Input& input, std::size_t first, std::size_t last) {
    if (input.lifetimeHourlyCorrections.size() != 24) {
        return 0;
    }
    std::int64_t sum = 0;
    for (std::size_t hour = first; hour <= last; ++hour) {
        sum = saturatingAdd(sum, input.lifetimeHourlyCorrections[hour]);
    }
    return sum;
}

bool isBusy(const AppCorrectionStat& app) {
    return saturatingAdd(app.enToRuFixes, app.ruToEnFixes) >= 100;
}

// Slack's own identifier, its other builds under the same prefix, the Electron build and, on an X session, the class
// of its windows; looked up rather than walked, since every evaluation asks.
bool hasBusySlack(const Input& input) {
    static const std::string kSlackIdentifiers[] = {"com.electron.slack", "Slack"};
    static const std::string kSlackPrefix = "com.tinyspeck";
    const std::map<std::string, AppCorrectionStat>& apps = input.appCorrectionStats;
    for (const std::string& identifier : kSlackIdentifiers) {
        if (const auto app = apps.find(identifier); app != apps.end() && isBusy(app->second)) {
            return true;
        }
    }
    for (auto app = apps.lower_bound(kSlackPrefix); app != apps.end() && app->first.starts_with(kSlackPrefix); ++app) {
        if (isBusy(app->second)) {
            return true;
        }
    }
    return false;
}

bool wpmAtLeast(const Input& input, double wordsPerMinute) {
    return input.sevenDayMeasuredWPM && *input.sevenDayMeasuredWPM >= wordsPerMinute;
}

const std::map<std::string_view, Criterion>& criteria() {
    static const std::map<std::string_view, Criterion> table = {
        {"first_fix", [](const Input& in) { return in.lifetimeCorrections >= 1; }},
        {"corrections_100", [](const Input& in) { return in.lifetimeCorrections >= 100; }},
        {"corrections_1k", [](const Input& in) { return in.lifetimeCorrections >= 1000; }},
        {"corrections_10k", [](const Input& in) { return in.lifetimeCorrections >= 10000; }},
        {"corrections_50k", [](const Input& in) { return in.lifetimeCorrections >= 50000; }},
        {"keystrokes_1k", [](const Input& in) { return in.savedKeystrokes >= 1000; }},
        {"keystrokes_10k", [](const Input& in) { return in.savedKeystrokes >= 10000; }},
        {"keystrokes_100k", [](const Input& in) { return in.savedKeystrokes >= 100000; }},
        {"time_30m", [](const Input& in) { return in.estimatedSecondsSaved >= 1800; }},
        {"time_1h", [](const Input& in) { return in.estimatedSecondsSaved >= 3600; }},
        {"time_5h", [](const Input& in) { return in.estimatedSecondsSaved >= 18000; }},
        {"time_10h", [](const Input& in) { return in.estimatedSecondsSaved >= 36000; }},
        {"time_1d", [](const Input& in) { return in.estimatedSecondsSaved >= 86400; }},
        {"streak_7d", [](const Input& in) { return in.longestKnownStreakDays >= 7; }},
        {"streak_30d", [](const Input& in) { return in.longestKnownStreakDays >= 30; }},
        {"streak_100d", [](const Input& in) { return in.longestKnownStreakDays >= 100; }},
        {"streak_365d", [](const Input& in) { return in.longestKnownStreakDays >= 365; }},
        {"weekly_streak_4", [](const Input& in) { return in.longestKnownWeeklyStreak >= 4; }},
        {"wpm_60", [](const Input& in) { return wpmAtLeast(in, 60.0); }},
        {"wpm_80", [](const Input& in) { return wpmAtLeast(in, 80.0); }},
        {"wpm_100", [](const Input& in) { return wpmAtLeast(in, 100.0); }},
        {"wpm_personal_best", [](const Input& in) { return in.peakMeasuredWPM >= 57.0; }},
        {"my_terms_10", [](const Input& in) { return in.context.myTermsCount >= 10; }},
        {"my_terms_100", [](const Input& in) { return in.context.myTermsCount >= 100; }},
        {"learned_pairs_50", [](const Input& in) { return in.context.learnedPairsCount >= 50; }},
        {"app_rule_first", [](const Input& in) { return in.context.appProfilesCount >= 1; }},
        {"app_rule_5", [](const Input& in) { return in.context.appProfilesCount >= 5; }},
        {"mode_explorer", [](const Input& in) { return in.usedAutoModes.size() >= 3; }},
        {"aggressive_first", [](const Input& in) { return in.aggressiveModeFirstUsedAt.has_value(); }},
        {"undo_first", [](const Input& in) { return in.context.negativeCorrectionsCount >= 1; }},
        {"negative_pair_10", [](const Input& in) { return in.context.negativeCorrectionsCount >= 10; }},
        {"polyglot", [](const Input& in) { return AchievementEvaluator::isPolyglot(in); }},
        {"night_owl", [](const Input& in) { return correctionsInHours(in, 0, 4) >= 100; }},
        {"early_bird", [](const Input& in) { return correctionsInHours(in, 5, 7) >= 100; }},
        {"coffee_break", [](const Input& in) { return in.peakSingleHourCorrections >= 50; }},
        {"slack_tamer", [](const Input& in) { return hasBusySlack(in); }},
        {"editor_immune", [](const Input& in) { return in.hasEditorBlacklistEntry; }},
        {"weekend_warrior", [](const Input& in) { return in.weekendCorrections >= 1000; }},
        {"marathon", [](const Input& in) { return in.longestSingleDayActiveSeconds >= 1800.0; }},
        {"anniversary_1y", [](const Input& in) { return in.installDate > 0 && in.now - in.installDate >= kOneYear; }},
        {"wrapped_year", [](const Input& in) { return in.installYear >= 1 && in.installYear < in.currentYear; }},
    };
    return table;
}

// The criteria in catalog order, so that an evaluation looks none up; none for an id without one.
const std::vector<Criterion>& catalogCriteria() {
    static const std::vector<Criterion> ordered = [] {
        std::vector<Criterion> list;
        for (const AchievementDescriptor& achievement : AchievementCatalog::all()) {
            const auto found = criteria().find(achievement.id);
            list.push_back(found == criteria().end() ? nullptr : found->second);
        }
        return list;
    }();
    return ordered;
}

bool isOppositePair(CorrectionDirection a, CorrectionDirection b) {
    return (a == CorrectionDirection::enToRu && b == CorrectionDirection::ruToEn) ||
           (a == CorrectionDirection::ruToEn && b == CorrectionDirection::enToRu);
}

// Catalog indices in the order of their ids, which is the order of the unlocks' map.
const std::vector<std::size_t>& catalogIndicesByID() {
    static const std::vector<std::size_t> order = [] {
        const std::vector<AchievementDescriptor>& catalog = AchievementCatalog::all();
        std::vector<std::size_t> indices(catalog.size());
        for (std::size_t index = 0; index < indices.size(); ++index) {
            indices[index] = index;
        }
        std::sort(indices.begin(), indices.end(),
                  [&catalog](std::size_t a, std::size_t b) { return catalog[a].id < catalog[b].id; });
        return indices;
    }();
    return order;
}

}  // namespace

bool evaluateAchievementCriterion(std::string_view id, const AchievementEvaluationInput& input) {
    const auto found = criteria().find(id);
    return found != criteria().end() && found->second(input);
}

std::vector<std::string> AchievementEvaluator::satisfiedIDs(const AchievementEvaluationInput& input) {
    return newlySatisfiedIDs(input, std::map<std::string, AchievementUnlock>());
}

std::vector<std::string> AchievementEvaluator::newlySatisfiedIDs(
    const AchievementEvaluationInput& input, const std::map<std::string, AchievementUnlock>& unlocked) {
    std::vector<std::size_t> indices;
    newlySatisfiedIndices(input, lockedCatalogIndices(unlocked), indices);
    const std::vector<AchievementDescriptor>& catalog = AchievementCatalog::all();
    std::vector<std::string> satisfied;
    satisfied.reserve(indices.size());
    for (const std::size_t index : indices) {
        satisfied.push_back(catalog[index].id);
    }
    return satisfied;
}

void AchievementEvaluator::newlySatisfiedIndices(const AchievementEvaluationInput& input,
                                                 const std::vector<std::size_t>& lockedCatalogIndices,
                                                 std::vector<std::size_t>& satisfied) {
    const std::vector<Criterion>& criteria = catalogCriteria();
    satisfied.clear();
    for (const std::size_t index : lockedCatalogIndices) {
        if (criteria[index] != nullptr && criteria[index](input)) {
            satisfied.push_back(index);
        }
    }
}

std::vector<std::size_t> AchievementEvaluator::lockedCatalogIndices(
    const std::map<std::string, AchievementUnlock>& unlocked) {
    std::vector<std::size_t> locked;
    lockedCatalogIndices(unlocked, locked);
    return locked;
}

void AchievementEvaluator::lockedCatalogIndices(const std::map<std::string, AchievementUnlock>& unlocked,
                                                std::vector<std::size_t>& locked) {
    const std::vector<AchievementDescriptor>& catalog = AchievementCatalog::all();
    // The catalog and the unlocks are walked side by side in id order: one comparison per step instead of a
    // lookup per achievement.
    locked.clear();
    auto unlock = unlocked.begin();
    for (const std::size_t index : catalogIndicesByID()) {
        const std::string& id = catalog[index].id;
        while (unlock != unlocked.end() && unlock->first < id) {
            ++unlock;
        }
        if (unlock == unlocked.end() || unlock->first != id) {
            locked.push_back(index);
        }
    }
    std::sort(locked.begin(), locked.end());
}

bool AchievementEvaluator::isPolyglot(const AchievementEvaluationInput& input) {
    std::vector<DirectionTimestamp> sorted = input.recentDirections;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DirectionTimestamp& a, const DirectionTimestamp& b) { return a.at < b.at; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            if (sorted[j].at - sorted[i].at <= kPolyglotWindow &&
                isOppositePair(sorted[i].direction, sorted[j].direction)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace orv
