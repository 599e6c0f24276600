#include "Stats/CorrectionStatsStore.hpp"

#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredValueAside.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/ImpactPrivacyFilter.hpp"
#include "Stats/SaturatingMath.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/SharedInstance.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace orv {
namespace {

const Log& statsLog() {
    static const Log log(std::string(kBundleIdentifier), "statistics");
    return log;
}

template <class... Numbers>
std::string formatted(const char* format, Numbers... numbers) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, numbers...);
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

CorrectionStatsState freshState(std::string month) {
    CorrectionStatsState state;
    state.periodIdentifier = std::move(month);
    return state;
}

std::int64_t loweredToZero(std::int64_t count) { return count > 0 ? count - 1 : 0; }

}  // namespace

CorrectionStatsStore::CorrectionStatsStore(UserDefaults& defaults, const StatsCalendar& calendar, Now now,
                                           std::int64_t maxExamples)
    : defaults_(defaults),
      calendar_(calendar),
      now_(std::move(now)),
      maxExamples_(std::max<std::int64_t>(maxExamples, 0)),
      achievementEvaluation_([this](CorrectionStatsState& state, Date at) { evaluateAchievements(state, at); }) {}

CorrectionStatsStore& CorrectionStatsStore::shared() {
    return SharedInstance<CorrectionStatsStore>::get([] {
        return std::make_unique<CorrectionStatsStore>(
            standardUserDefaults(), LocalTimeCalendar::current(), [] { return SystemClock().now(); },
            kSharedMaxExamples);
    });
}

void CorrectionStatsStore::installShared(std::unique_ptr<CorrectionStatsStore> store) {
    SharedInstance<CorrectionStatsStore>::install(std::move(store));
}

CorrectionStatsState CorrectionStatsStore::loadState() { return load(now_()); }

CorrectionStatsState CorrectionStatsStore::load(Date now) {
    const std::string month = monthIdentifier(now);
    std::optional<CorrectionStatsState> decoded = decodeState(now);
    CorrectionStatsState state = decoded ? std::move(*decoded) : freshState(month);
    bool changed = false;
    if (state.periodIdentifier != month) {
        state.periodIdentifier = month;
        state.monthlyAutoCorrections = 0;
        state.monthlyMostCorrectedWords.clear();
        changed = true;
    }
    if (state.installDate <= 0) {
        state.installDate = now.timeIntervalSince1970();
        changed = true;
    }
    // The rules of what may be kept can be stricter than when an example was stored.
    const std::size_t erased = std::erase_if(state.recentExamples, [](const CorrectionExample& example) {
        return !ImpactPrivacyFilter::isExampleAllowed(example.original, example.replacement);
    });
    changed = changed || erased > 0;
    if (changed) {
        save(state);
    }
    normalizeBuckets(state.dailyBuckets);
    return state;
}

// A fresh document replaces an unreadable one at once; the old value is kept aside first, so that one bad field
// never silently costs the user their history and achievements.
std::optional<CorrectionStatsState> CorrectionStatsStore::decodeState(Date now) {
    const std::optional<PropertyListValue> stored = defaults_.object(CorrectionStats::storageKey);
    if (!stored) {
        return std::nullopt;
    }
    const PropertyListValue::Data* bytes = stored->getIf<PropertyListValue::Data>();
    if (bytes == nullptr) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "not a data value", now);
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded()) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "not JSON", now);
        return std::nullopt;
    }
    CorrectionStatsDecoding decoding = decodeCorrectionStats(json);
    if (!decoding.state) {
        keepStoredValueAside(defaults_, CorrectionStats::storageKey, "bad field " + decoding.failedField, now);
        return std::nullopt;
    }
    return std::move(decoding.state);
}

void CorrectionStatsStore::save(CorrectionStatsState state) {
    normalizeBuckets(state.dailyBuckets);
    const std::optional<std::string> text = encodeCorrectionStats(state);
    if (!text) {
        statsLog().error("not saving the statistics: the document holds a value no stored form can keep");
        return;
    }
    defaults_.set(CorrectionStats::storageKey, PropertyListValue::Data(text->begin(), text->end()));
}

void CorrectionStatsStore::reset() { defaults_.remove(CorrectionStats::storageKey); }

void CorrectionStatsStore::countAutomaticCorrection() {
    const Date now = now_();
    CorrectionStatsState state = load(now);
    state.monthlyAutoCorrections = saturatingAdd(state.monthlyAutoCorrections, 1);
    state.automaticCorrections = saturatingAdd(state.automaticCorrections, 1);
    addToDailyBucket(state, CorrectionKind::automatic, 1, 0, now);
    save(std::move(state));
}

void CorrectionStatsStore::withdrawAutomaticCorrection() {
    const Date now = now_();
    CorrectionStatsState state = load(now);
    state.monthlyAutoCorrections = loweredToZero(state.monthlyAutoCorrections);
    state.automaticCorrections = loweredToZero(state.automaticCorrections);
    addToDailyBucket(state, CorrectionKind::automatic, -1, 0, now);
    save(std::move(state));
}

void CorrectionStatsStore::recordTypingActivity(std::int64_t characters, double seconds) {
    if (characters < 1) {
        return;
    }
    const Date now = now_();
    CorrectionStatsState state = load(now);
    const double counted = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    state.typingCharacters = saturatingAdd(state.typingCharacters, characters);
    state.activeTypingSeconds = saturatingAdd(state.activeTypingSeconds, counted);
    addTypingToDailyBucket(state, characters, counted, now);
    // The peak is the best lifetime average reached, not the speed of one batch.
    const std::optional<double> speed =
        CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds);
    if (speed && *speed > state.peakMeasuredWPM) {
        state.peakMeasuredWPM = *speed;
    }
    if (achievementEvaluation_) {
        achievementEvaluation_(state, now);
    }
    save(std::move(state));
}

void CorrectionStatsStore::answerSuggestion(std::string_view bundleID,
                                            const std::function<void(CorrectionStatsState&)>& change) {
    if (bundleID.empty()) {
        return;
    }
    CorrectionStatsState state = load(now_());
    change(state);
    save(std::move(state));
}

void CorrectionStatsStore::dismissAppLayoutSuggestion(std::string_view bundleID) {
    answerSuggestion(bundleID, [bundleID](CorrectionStatsState& state) {
        state.dismissedAppLayoutSuggestions.emplace(bundleID);
        state.snoozedAppLayoutSuggestions.erase(std::string(bundleID));
    });
}

void CorrectionStatsStore::snoozeAppLayoutSuggestion(std::string_view bundleID) {
    answerSuggestion(bundleID, [bundleID](CorrectionStatsState& state) {
        const auto app = state.appCorrectionStats.find(std::string(bundleID));
        state.snoozedAppLayoutSuggestions[std::string(bundleID)] =
            app == state.appCorrectionStats.end() ? 0 : app->second.totalFixes();
    });
}

void CorrectionStatsStore::markAppLayoutSuggestionAccepted(std::string_view bundleID) {
    answerSuggestion(bundleID, [bundleID](CorrectionStatsState& state) {
        state.dismissedAppLayoutSuggestions.emplace(bundleID);
        if (const auto app = state.appCorrectionStats.find(std::string(bundleID));
            app != state.appCorrectionStats.end()) {
            app->second.enToRuFixes = 0;
            app->second.ruToEnFixes = 0;
        }
    });
}

CorrectionImpactSnapshot CorrectionStatsStore::impactSnapshot() {
    const Date now = now_();
    const CorrectionStatsState state = load(now);
    return CorrectionImpactSnapshot::make(state, AppLayoutDefaultsStore(defaults_).load(), now.timeIntervalSince1970());
}

CalendarComponents CorrectionStatsStore::componentsOf(Date date) const {
    return calendar_.components(date).value_or(CalendarComponents{});
}

std::string CorrectionStatsStore::monthIdentifier(Date date) const {
    const CalendarComponents parts = componentsOf(date);
    return formatted("%04d-%02d", parts.year, parts.month);
}

std::string CorrectionStatsStore::dayIdentifier(Date date) const {
    return dayIdentifier(componentsOf(date).calendarDay());
}

std::string CorrectionStatsStore::dayIdentifier(CalendarDay day) {
    return formatted("%04d-%02d-%02d", day.year, day.month, day.day);
}

std::string CorrectionStatsStore::hourIdentifier(Date date) const {
    const CalendarComponents parts = componentsOf(date);
    return formatted("%04d-%02d-%02d %02d", parts.year, parts.month, parts.day, parts.hour);
}

std::vector<TopWord> CorrectionStatsStore::topWords(const std::map<std::string, WordStat>& words,
                                                    std::int64_t limit) {
    std::vector<TopWord> top;
    top.reserve(words.size());
    for (const auto& [word, stat] : words) {
        top.push_back(TopWord{word, stat.count, stat.sampleOriginal, stat.lastFixedAt});
    }
    // Ties in both keep the order of the words.
    std::stable_sort(top.begin(), top.end(), [](const TopWord& a, const TopWord& b) {
        return a.count != b.count ? a.count > b.count : a.lastFixedAt > b.lastFixedAt;
    });
    top.resize(std::min(top.size(), static_cast<std::size_t>(std::max<std::int64_t>(limit, 0))));
    return top;
}

std::optional<double> CorrectionStatsStore::sevenDayMeasuredWPM(const CorrectionStatsState& state) {
    const std::vector<DailyCorrectionBucket>& buckets = state.dailyBuckets;
    std::int64_t characters = 0;
    double seconds = 0;
    for (auto bucket = buckets.size() > 7 ? buckets.end() - 7 : buckets.begin(); bucket != buckets.end(); ++bucket) {
        characters = saturatingAdd(characters, bucket->typingCharacters);
        seconds = saturatingAdd(seconds, bucket->activeTypingSeconds);
    }
    return CorrectionStats::measuredWordsPerMinute(characters, seconds);
}

void CorrectionStatsStore::setAchievementEvaluation(AchievementEvaluation evaluation) {
    achievementEvaluation_ = std::move(evaluation);
}

void CorrectionStatsStore::setExternalAchievementContextProvider(std::function<AchievementExternalContext()> provider) {
    externalAchievementContextProvider_ = std::move(provider);
}

void CorrectionStatsStore::setHasEditorBlacklistEntryProvider(std::function<bool()> provider) {
    hasEditorBlacklistEntryProvider_ = std::move(provider);
}

AchievementExternalContext CorrectionStatsStore::externalAchievementContext() const {
    return externalAchievementContextProvider_ ? externalAchievementContextProvider_() : AchievementExternalContext();
}

bool CorrectionStatsStore::hasEditorBlacklistEntry() const {
    return hasEditorBlacklistEntryProvider_ && hasEditorBlacklistEntryProvider_();
}

}  // namespace orv
