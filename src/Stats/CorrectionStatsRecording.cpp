#include "Stats/CorrectionStatsStore.hpp"

#include "Stats/CorrectionStats.hpp"
#include "Stats/ImpactPrivacyFilter.hpp"
#include "Stats/SaturatingMath.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <random>

namespace orv {
namespace {

constexpr std::size_t kMaxDailyBuckets = 90;

// Trimmed, and NFC like all text the program keeps; broken UTF-8 is repaired on the way.
std::string cleaned(std::string_view text) { return unicode::nfc(unicode::trimmed(text)); }

std::optional<std::string> repaired(std::optional<std::string_view> text) {
    return text ? std::optional<std::string>(unicode::nfc(*text)) : std::nullopt;
}

std::string randomUuid() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // Version 4, variant 1.
    const std::uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    const std::uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    char text[40];
    std::snprintf(text, sizeof text, "%08" PRIX64 "-%04" PRIX64 "-%04" PRIX64 "-%04" PRIX64 "-%012" PRIX64,
                  high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48, low & std::uint64_t{0xFFFFFFFFFFFF});
    return text;
}

// Whole milliseconds since 1970, the fraction dropped.
std::int64_t milliseconds(Date date) {
    return saturatingRound(std::trunc(date.timeIntervalSince1970() * 1000.0));
}

std::int64_t& countOf(DailyCorrectionBucket& bucket, CorrectionKind kind) {
    return kind == CorrectionKind::manual ? bucket.manualCorrections : bucket.automaticCorrections;
}

}  // namespace

struct CorrectionStatsStore::Recording {
    CorrectionKind kind;
    std::string original;
    std::string replacement;
    std::optional<std::string> bundleID;
    std::optional<std::string> appName;
    std::optional<AutoMode> autoMode;
    // Whether the pair may be counted per word and per application; asked once, as it walks both texts.
    bool wordPairAllowed = false;

    // None when either text is empty after trimming or both are the same.
    static std::optional<Recording> make(CorrectionKind kind, std::string_view original, std::string_view replacement,
                                         std::optional<std::string_view> bundleID,
                                         std::optional<std::string_view> appName, std::optional<AutoMode> autoMode) {
        Recording recording{kind, cleaned(original), cleaned(replacement), repaired(bundleID), repaired(appName),
                            autoMode};
        if (recording.original.empty() || recording.replacement.empty() ||
            recording.original == recording.replacement) {
            return std::nullopt;
        }
        recording.wordPairAllowed = ImpactPrivacyFilter::isWordPairAllowed(recording.original, recording.replacement);
        return recording;
    }

    std::int64_t keystrokes() const { return CorrectionStats::keystrokes(original, replacement); }
};

void CorrectionStatsStore::recordAutomaticCorrection(std::string_view original, std::string_view replacement,
                                                     std::optional<std::string_view> bundleID,
                                                     std::optional<std::string_view> appName, AutoMode autoMode) {
    const std::optional<Recording> recording =
        Recording::make(CorrectionKind::automatic, original, replacement, bundleID, appName, autoMode);
    if (!recording) {
        return;
    }
    const Operation operation(*this);
    const Date now = operation.now;
    CorrectionStatsState& state = document(now);
    const std::int64_t keystrokes = recording->keystrokes();
    totals_.add(state, state.savedKeystrokes, keystrokes, [&state] { return lifetimeTotalsFit(state); });
    // The counters went up when the replacement was planned.
    addToDailyBucket(state, CorrectionKind::automatic, 0, keystrokes, now);
    appendRecentExample(state, *recording, now);
    noteAutoModeUsed(state, recording->autoMode, now);
    recordHourAndWeekday(state, now);
    finishRecording(*recording, state, now);
}

void CorrectionStatsStore::recordCorrection(CorrectionKind kind, std::string_view original,
                                            std::string_view replacement, std::optional<std::string_view> bundleID,
                                            std::optional<std::string_view> appName,
                                            std::optional<AutoMode> autoMode) {
    const std::optional<Recording> recording =
        Recording::make(kind, original, replacement, bundleID, appName,
                        kind == CorrectionKind::automatic ? autoMode : std::nullopt);
    if (!recording) {
        return;
    }
    const Operation operation(*this);
    const Date now = operation.now;
    CorrectionStatsState& state = document(now);
    const auto lifetimeFits = [&state] { return lifetimeTotalsFit(state); };
    if (kind == CorrectionKind::manual) {
        totals_.add(state, state.manualCorrections, 1, lifetimeFits);
    } else if (totals_.add(state, state.automaticCorrections, 1, lifetimeFits)) {
        state.monthlyAutoCorrections = saturatingAdd(state.monthlyAutoCorrections, 1);
    }
    const std::int64_t keystrokes = recording->keystrokes();
    totals_.add(state, state.savedKeystrokes, keystrokes, lifetimeFits);
    addToDailyBucket(state, kind, 1, keystrokes, now);
    appendRecentExample(state, *recording, now);
    recordHourAndWeekday(state, now);
    noteAutoModeUsed(state, recording->autoMode, now);
    finishRecording(*recording, state, now);
}

void CorrectionStatsStore::finishRecording(const Recording& recording, CorrectionStatsState& state, Date now) {
    recordCorrectedWord(state, recording, now);
    recordAppCorrection(state, recording, now);
    recordDirection(state, recording, now);
    recordStreaks(state, now);
    evaluate(state, now);
    documentChanged();
}

void CorrectionStatsStore::recordStreaks(CorrectionStatsState& state, Date now) {
    const CalendarDay today = componentsOf(now).calendarDay();
    const std::string todayIdentifier = dayIdentifier(today);
    const std::vector<DailyCorrectionBucket>& buckets = state.dailyBuckets;
    const bool todayActive = std::any_of(buckets.rbegin(), buckets.rend(), [&](const DailyCorrectionBucket& bucket) {
        return bucket.dayIdentifier == todayIdentifier && bucket.totalCorrections() > 0;
    });
    const int firstWeekday = calendar_.firstWeekday();
    const std::string_view firstDay = buckets.empty() ? std::string_view() : buckets.front().dayIdentifier;
    if (!streaks_ || streaks_->today != today || streaks_->firstWeekday != firstWeekday ||
        streaks_->todayActive != todayActive || streaks_->bucketCount != buckets.size() ||
        streaks_->firstDay != firstDay) {
        streaks_ = StreakReading{today,           firstWeekday, todayActive, buckets.size(), std::string(firstDay),
                                 updateDailyStreak(state, now), updateWeeklyStreak(state, now)};
    }
    state.longestKnownStreakDays = std::max(state.longestKnownStreakDays, streaks_->daily);
    state.longestKnownWeeklyStreak = std::max(state.longestKnownWeeklyStreak, streaks_->weekly);
}

void CorrectionStatsStore::addToDailyBucket(CorrectionStatsState& state, CorrectionKind kind,
                                            std::int64_t countChange, std::int64_t keystrokeChange, Date now) const {
    DailyCorrectionBucket* today = todaysBucket(state.dailyBuckets, dayIdentifier(now));
    if (today == nullptr) {
        return;
    }
    const auto daysFit = [&state] { return dayTotalsFit(state); };
    totals_.add(state, countOf(*today, kind), countChange, daysFit);
    totals_.add(state, today->savedKeystrokes, keystrokeChange, daysFit);
}

void CorrectionStatsStore::addTypingToDailyBucket(CorrectionStatsState& state, std::int64_t characters,
                                                  double seconds, Date now) const {
    if (DailyCorrectionBucket* today = todaysBucket(state.dailyBuckets, dayIdentifier(now))) {
        totals_.addTyping(state, today->typingCharacters, today->activeTypingSeconds, characters, seconds,
                          [&state] { return dayTotalsFit(state); });
    }
}

DailyCorrectionBucket* CorrectionStatsStore::todaysBucket(std::vector<DailyCorrectionBucket>& buckets,
                                                          std::string_view today) const {
    if (DailyCorrectionBucket* latest = latestBucketIfToday(buckets, today)) {
        return latest;
    }
    if (searchedBucket(buckets, today) == nullptr) {
        buckets.emplace_back(std::string(today), 0, 0);
    }
    normalizeBuckets(buckets);
    return searchedBucket(buckets, today);
}

// The store keeps the buckets in order after every change, so today's, when it is the latest day, is the last and
// the only one: changing its counts leaves them in order, and none need be looked at. A custom evaluation may have
// left them any way, and the search from the front takes it.
DailyCorrectionBucket* CorrectionStatsStore::latestBucketIfToday(std::vector<DailyCorrectionBucket>& buckets,
                                                                 std::string_view today) const {
    if (customEvaluation_ || buckets.empty() || buckets.back().dayIdentifier != today ||
        (buckets.size() >= 2 && buckets[buckets.size() - 2].dayIdentifier >= today) ||
        buckets.size() > kMaxDailyBuckets) {
        return nullptr;
    }
    return &buckets.back();
}

DailyCorrectionBucket* CorrectionStatsStore::searchedBucket(std::vector<DailyCorrectionBucket>& buckets,
                                                            std::string_view today) const {
    // A day other than the last may change, or a day be added: the longest day is walked again.
    longestDay_.reset();
    const auto found = std::find_if(buckets.begin(), buckets.end(), [&today](const DailyCorrectionBucket& bucket) {
        return bucket.dayIdentifier == today;
    });
    return found != buckets.end() ? &*found : nullptr;
}

void CorrectionStatsStore::appendRecentExample(CorrectionStatsState& state, const Recording& recording, Date now) {
    if (maxExamples_ < 1 || !ImpactPrivacyFilter::isExampleTextAllowed(recording.original) ||
        !ImpactPrivacyFilter::isExampleTextAllowed(recording.replacement)) {
        return;
    }
    std::vector<CorrectionExample>& examples = state.recentExamples;
    examples.insert(examples.begin(),
                    CorrectionExample{std::to_string(milliseconds(now)) + "-" + randomUuid(), recording.original,
                                      recording.replacement, recording.kind, now.timeIntervalSince1970()});
    if (examples.size() > static_cast<std::size_t>(maxExamples_)) {
        examples.resize(static_cast<std::size_t>(maxExamples_));
    }
    changes_.exampleAdded();
}

void CorrectionStatsStore::noteAutoModeUsed(CorrectionStatsState& state, std::optional<AutoMode> mode, Date now) {
    if (!mode) {
        return;
    }
    if (state.usedAutoModes.emplace(toString(*mode)).second) {
        changes_.changedWhole.autoModes = true;
    }
    if (*mode == AutoMode::aggressive && !state.aggressiveModeFirstUsedAt) {
        state.aggressiveModeFirstUsedAt = now.timeIntervalSince1970();
    }
}

void CorrectionStatsStore::recordHourAndWeekday(CorrectionStatsState& state, Date now) const {
    const CalendarComponents parts = componentsOf(now);
    std::vector<std::int64_t>& hours = state.lifetimeHourlyCorrections;
    if (hours.size() == 24 && parts.hour >= 0 && parts.hour < 24) {
        totals_.add(state, hours[static_cast<std::size_t>(parts.hour)], 1, [&hours] { return hourTotalsFit(hours); });
    }
    const std::string hour = hourIdentifier(now);
    if (state.currentHourIdentifier == hour) {
        state.currentHourCorrections = saturatingAdd(state.currentHourCorrections, 1);
    } else {
        state.currentHourIdentifier = hour;
        state.currentHourCorrections = 1;
    }
    state.peakSingleHourCorrections = std::max(state.peakSingleHourCorrections, state.currentHourCorrections);
    if (parts.weekday == 1 || parts.weekday == 7) {
        state.weekendCorrections = saturatingAdd(state.weekendCorrections, 1);
    }
}

void CorrectionStatsStore::recordCorrectedWord(CorrectionStatsState& state, const Recording& recording, Date now) {
    if (!recording.wordPairAllowed) {
        return;
    }
    const std::string key = ImpactPrivacyFilter::normalizedWord(recording.replacement);
    if (key.empty()) {
        return;
    }
    const TimeInterval time = now.timeIntervalSince1970();
    for (auto* words : {&state.monthlyMostCorrectedWords, &state.lifetimeMostCorrectedWords}) {
        const auto [entry, added] = words->try_emplace(key, WordStat{0, time, recording.original});
        entry->second.count = saturatingAdd(entry->second.count, 1);
        entry->second.lastFixedAt = time;
        entry->second.sampleOriginal = recording.original;
        EntryChanges& changes =
            words == &state.monthlyMostCorrectedWords ? changes_.monthlyWords : changes_.lifetimeWords;
        changes.changed(key);
        // A word already counted takes no new place, so only a new one can push another out.
        if (added) {
            pruneWords(*words, changes);
        }
    }
}

void CorrectionStatsStore::recordAppCorrection(CorrectionStatsState& state, const Recording& recording,
                                               Date now) {
    if (!recording.bundleID || recording.bundleID->empty() || !recording.wordPairAllowed) {
        return;
    }
    const bool typedCyrillic = CorrectionStats::containsCyrillic(recording.original);
    if (typedCyrillic == CorrectionStats::containsCyrillic(recording.replacement)) {
        return;
    }
    const std::string& bundleID = *recording.bundleID;
    const bool hasName = recording.appName && !recording.appName->empty();
    const TimeInterval time = now.timeIntervalSince1970();
    const auto entry = state.appCorrectionStats.try_emplace(
        bundleID, AppCorrectionStat(bundleID, hasName ? *recording.appName : bundleID, 0, 0, time, time, {})).first;
    AppCorrectionStat& app = entry->second;
    if (hasName) {
        app.appName = *recording.appName;
    }
    app.lastFixAt = time;
    app.distinctActiveDays.insert(dayIdentifier(now));
    totals_.add(state, typedCyrillic ? app.ruToEnFixes : app.enToRuFixes, 1,
                [&app] { return applicationTotalsFit(app); });
    changes_.apps.changed(bundleID);
    const auto maxApps = static_cast<std::size_t>(CorrectionStats::maxTrackedApps);
    if (state.appCorrectionStats.size() > maxApps) {
        std::vector<std::pair<TimeInterval, std::string>> byLastFix;
        for (const auto& [id, stat] : state.appCorrectionStats) {
            byLastFix.emplace_back(stat.lastFixAt, id);
        }
        std::stable_sort(byLastFix.begin(), byLastFix.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < byLastFix.size() - maxApps; ++i) {
            state.appCorrectionStats.erase(byLastFix[i].second);
            changes_.apps.changed(byLastFix[i].second);
        }
    }
}

void CorrectionStatsStore::recordDirection(CorrectionStatsState& state, const Recording& recording, Date now) {
    const CorrectionDirection direction = correctionDirection(recording.original, recording.replacement);
    if (direction == CorrectionDirection::unknown) {
        return;
    }
    std::vector<DirectionTimestamp>& directions = state.recentDirections;
    directions.push_back(DirectionTimestamp{direction, now.timeIntervalSince1970()});
    const auto maxDirections = static_cast<std::size_t>(CorrectionStats::maxRecentDirections);
    if (directions.size() > maxDirections) {
        directions.erase(directions.begin(), directions.end() - static_cast<std::ptrdiff_t>(maxDirections));
    }
}

void CorrectionStatsStore::normalizeBuckets(std::vector<DailyCorrectionBucket>& buckets) {
    const auto byDay = [](const DailyCorrectionBucket& a, const DailyCorrectionBucket& b) {
        return a.dayIdentifier < b.dayIdentifier;
    };
    // Already in order unless a day came in out of order; sorting anyway would take a buffer every time.
    if (!std::is_sorted(buckets.begin(), buckets.end(), byDay)) {
        std::stable_sort(buckets.begin(), buckets.end(), byDay);
    }
    if (buckets.size() > kMaxDailyBuckets) {
        buckets.erase(buckets.begin(), buckets.end() - static_cast<std::ptrdiff_t>(kMaxDailyBuckets));
    }
}

void CorrectionStatsStore::pruneWords(std::map<std::string, WordStat>& words, EntryChanges& changes) {
    const auto maxWords = static_cast<std::size_t>(CorrectionStats::maxTrackedWords);
    if (words.size() <= maxWords) {
        return;
    }
    std::vector<std::map<std::string, WordStat>::const_iterator> entries;
    entries.reserve(words.size());
    for (auto entry = words.cbegin(); entry != words.cend(); ++entry) {
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a->second.count != b->second.count ? a->second.count < b->second.count
                                                  : a->second.lastFixedAt < b->second.lastFixedAt;
    });
    const std::size_t excess = words.size() - maxWords;
    for (std::size_t i = 0; i < excess; ++i) {
        changes.changed(entries[i]->first);
        words.erase(entries[i]);
    }
}

}  // namespace orv
