#include "Stats/CorrectionStatsStore.hpp"

#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/StandardUserDefaults.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"
#include "Support/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace orv {
namespace {

template <class... Numbers>
std::string formatted(const char* format, Numbers... numbers) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, numbers...);
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

// The identifiers' "%04d-%02d..." made by hand while every field fits its width, as for any date of the years
// 0 to 9999: they are made at every recording, and one per day of a streak. False, and snprintf's turn, for
// any other date.
bool fixedWidthIdentifier(std::string& text, int year, std::initializer_list<int> fields, char lastSeparator) {
    if (year < 0 || year > 9999 || std::ranges::any_of(fields, [](int field) { return field < 0 || field > 99; })) {
        return false;
    }
    text = {static_cast<char>('0' + year / 1000), static_cast<char>('0' + year / 100 % 10),
            static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10)};
    std::size_t index = 0;
    for (const int field : fields) {
        text += ++index == fields.size() ? lastSeparator : '-';
        text += static_cast<char>('0' + field / 10);
        text += static_cast<char>('0' + field % 10);
    }
    return true;
}

std::int64_t loweredToZero(std::int64_t count) { return count > 0 ? count - 1 : 0; }

}  // namespace

CorrectionStatsStore::CorrectionStatsStore(UserDefaults& defaults, const StatsCalendar& calendar, Now now,
                                           std::int64_t maxExamples, MainQueue* writeQueue, Encoding encoding)
    : defaults_(defaults),
      calendar_(calendar),
      now_(std::move(now)),
      maxExamples_(std::max<std::int64_t>(maxExamples, 0)),
      writeQueue_(writeQueue) {
    if (writeQueue_ && encoding == Encoding::onAThreadOfItsOwn) {
        encoder_ = std::make_unique<Encoder>();
        encodingThread_ = std::make_unique<SerialQueue>("com.orvelandis.statistics-encoding");
        decodeElsewhereAtStart();
        // The first operation may wait for the decoding; nobody waits for the writes, which come about once a
        // second while the user types, and woken at the same priority each took the processor from the typing.
        encodingThread_->lowerForLaterWork();
    }
}

CorrectionStatsStore& CorrectionStatsStore::shared() {
    return SharedInstance<CorrectionStatsStore>::get([] {
        return std::make_unique<CorrectionStatsStore>(
            standardUserDefaults(), LocalTimeCalendar::current(), [] { return SystemClock().now(); },
            kSharedMaxExamples);
    });
}

ScopedSharedInstance<CorrectionStatsStore> CorrectionStatsStore::installShared(
    std::unique_ptr<CorrectionStatsStore> store) {
    return ScopedSharedInstance<CorrectionStatsStore>(std::move(store));
}

void CorrectionStatsStore::countAutomaticCorrection() {
    const Operation operation(*this);
    const Date now = operation.now;
    CorrectionStatsState& state = document(now);
    if (totals_.add(state, state.automaticCorrections, 1, [&state] { return lifetimeTotalsFit(state); })) {
        state.monthlyAutoCorrections = saturatingAdd(state.monthlyAutoCorrections, 1);
    }
    addToDailyBucket(state, CorrectionKind::automatic, 1, 0, now);
    documentChanged();
}

void CorrectionStatsStore::withdrawAutomaticCorrection() {
    const Operation operation(*this);
    const Date now = operation.now;
    CorrectionStatsState& state = document(now);
    state.monthlyAutoCorrections = loweredToZero(state.monthlyAutoCorrections);
    state.automaticCorrections = loweredToZero(state.automaticCorrections);
    addToDailyBucket(state, CorrectionKind::automatic, -1, 0, now);
    documentChanged();
}

void CorrectionStatsStore::recordTypingActivity(std::int64_t characters, double seconds) {
    if (characters < 1) {
        return;
    }
    const Operation operation(*this);
    const Date now = operation.now;
    CorrectionStatsState& state = document(now);
    const double counted = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    totals_.addTyping(state, state.typingCharacters, state.activeTypingSeconds, characters, counted,
                      [&state] { return lifetimeTotalsFit(state); });
    addTypingToDailyBucket(state, characters, counted, now);
    // The peak is the best lifetime average reached, not the speed of one batch.
    const std::optional<double> speed =
        CorrectionStats::measuredWordsPerMinute(state.typingCharacters, state.activeTypingSeconds);
    if (speed && *speed > state.peakMeasuredWPM) {
        state.peakMeasuredWPM = *speed;
    }
    evaluate(state, now);
    documentChanged();
}

void CorrectionStatsStore::answerSuggestion(std::string_view bundleID,
                                            const std::function<void(CorrectionStatsState&)>& change) {
    if (bundleID.empty()) {
        return;
    }
    const Operation operation(*this);
    change(document(operation.now));
    changes_.changedWhole.suggestionAnswers = true;
    documentChanged();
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
    answerSuggestion(bundleID, [this, bundleID](CorrectionStatsState& state) {
        state.dismissedAppLayoutSuggestions.emplace(bundleID);
        changes_.apps.changed(bundleID);
        if (const auto app = state.appCorrectionStats.find(std::string(bundleID));
            app != state.appCorrectionStats.end()) {
            app->second.enToRuFixes = 0;
            app->second.ruToEnFixes = 0;
        }
    });
}

CorrectionImpactSnapshot CorrectionStatsStore::impactSnapshot() {
    const Operation operation(*this);
    const Date now = operation.now;
    const CorrectionStatsState& state = document(now);
    const std::map<std::string, SuggestedLayout> layoutDefaults = AppLayoutDefaultsStore(defaults_).load();
    if (!snapshot_ || snapshotRevision_ != revision_) {
        const SnapshotLists lists = snapshotLists();
        const SnapshotLists& earlier = snapshotListsSource_;
        const bool sameDocument = snapshot_ && earlier.generation == lists.generation;
        const CorrectionImpactSnapshot::ListsStillHolding holding{
            sameDocument && earlier.monthlyWords == lists.monthlyWords && earlier.lifetimeWords == lists.lifetimeWords,
            sameDocument && earlier.achievements == lists.achievements};
        snapshot_ =
            CorrectionImpactSnapshot::make(state, layoutDefaults, now.timeIntervalSince1970(),
                                           snapshot_ ? std::move(*snapshot_) : CorrectionImpactSnapshot(), holding);
        snapshotListsSource_ = lists;
        snapshotRevision_ = revision_;
        return *snapshot_;
    }
    CorrectionImpactSnapshot snapshot = *snapshot_;
    snapshot.appLayoutSuggestion =
        CorrectionImpactSnapshot::layoutSuggestion(state, layoutDefaults, now.timeIntervalSince1970());
    return snapshot;
}

CorrectionStatsStore::SnapshotLists CorrectionStatsStore::snapshotLists() const {
    return SnapshotLists{generation_, changes_.monthlyWords.version(), changes_.lifetimeWords.version(),
                         changes_.achievementsVersion()};
}

std::optional<CalendarComponents> CorrectionStatsStore::calendarReading(Date date) const {
    if (operationTime_ && operationTime_->now == date) {
        return operationTime_->components;
    }
    return calendar_.components(date);
}

CalendarComponents CorrectionStatsStore::componentsOf(Date date) const {
    return calendarReading(date).value_or(CalendarComponents{});
}

std::string CorrectionStatsStore::monthIdentifier(Date date) const {
    const CalendarComponents parts = componentsOf(date);
    const CalendarDay month{parts.year, parts.month, 1};
    if (!lastMonth_ || lastMonth_->day != month) {
        std::string text;
        lastMonth_ = LastIdentifier{month, fixedWidthIdentifier(text, parts.year, {parts.month}, '-')
                                               ? std::move(text)
                                               : formatted("%04d-%02d", parts.year, parts.month)};
    }
    return lastMonth_->text;
}

std::string CorrectionStatsStore::dayIdentifier(Date date) const {
    const CalendarDay day = componentsOf(date).calendarDay();
    if (!lastDay_ || lastDay_->day != day) {
        lastDay_ = LastIdentifier{day, dayIdentifier(day)};
    }
    return lastDay_->text;
}

std::string CorrectionStatsStore::dayIdentifier(CalendarDay day) {
    std::string text;
    return fixedWidthIdentifier(text, day.year, {day.month, day.day}, '-')
               ? text
               : formatted("%04d-%02d-%02d", day.year, day.month, day.day);
}

std::string CorrectionStatsStore::hourIdentifier(Date date) const {
    const CalendarComponents parts = componentsOf(date);
    std::string text;
    return fixedWidthIdentifier(text, parts.year, {parts.month, parts.day, parts.hour}, ' ')
               ? text
               : formatted("%04d-%02d-%02d %02d", parts.year, parts.month, parts.day, parts.hour);
}

std::vector<TopWord> CorrectionStatsStore::topWords(const std::map<std::string, WordStat>& words,
                                                    std::int64_t limit) {
    using Entry = std::map<std::string, WordStat>::const_iterator;
    const std::size_t count = std::min(words.size(), static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
    if (count == 0) {
        return {};
    }
    const auto ranksBefore = [](const Entry& a, const Entry& b) {
        return a->second.count != b->second.count ? a->second.count > b->second.count
                                                  : a->second.lastFixedAt > b->second.lastFixedAt;
    };
    // One pass keeping the few shown, out of up to hundreds. A word goes after those it ties with, so ties keep the
    // order of the words, as a stable sort of them all would.
    std::vector<Entry> best;
    best.reserve(count + 1);
    for (auto entry = words.begin(); entry != words.end(); ++entry) {
        if (best.size() == count && !ranksBefore(entry, best.back())) {
            continue;
        }
        best.insert(std::upper_bound(best.begin(), best.end(), entry, ranksBefore), entry);
        if (best.size() > count) {
            best.pop_back();
        }
    }
    std::vector<TopWord> top;
    top.reserve(best.size());
    for (const Entry& entry : best) {
        top.push_back(
            TopWord{entry->first, entry->second.count, entry->second.sampleOriginal, entry->second.lastFixedAt});
    }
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
    customEvaluation_ = true;
}

void CorrectionStatsStore::evaluate(CorrectionStatsState& state, Date now) {
    if (!customEvaluation_) {
        for (const std::size_t index : evaluateAchievements(state, now)) {
            changes_.achievementUnlocked(index);
        }
        return;
    }
    if (achievementEvaluation_) {
        achievementEvaluation_(state, now);
    }
    documentReplaced();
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
