#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/AutoMode.hpp"
#include "Stats/AchievementEvaluation.hpp"
#include "Stats/AutomaticCorrectionCounting.hpp"
#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/CorrectionStatsProviding.hpp"
#include "Stats/CorrectionStatsState.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Date.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Records corrections and typing into the statistics document under "correctionStatsJSON". Every operation
// loads the whole document, rolls it into the current month and repairs it where needed, changes it and
// writes it back; nothing is kept in memory between calls. Typed texts go into the document only as far as
// ImpactPrivacyFilter allows, and never into the log. Main thread only.
class CorrectionStatsStore final : public AutomaticCorrectionCounting, public CorrectionStatsProviding {
public:
    using Now = std::function<Date()>;
    // Runs on the document as the last step of every recording, before it is saved; evaluateAchievements()
    // unless replaced.
    using AchievementEvaluation = std::function<void(CorrectionStatsState& state, Date now)>;

    static constexpr std::int64_t kSharedMaxExamples = 20;

    // A negative example cap is 0: no examples are kept. The calendar and the defaults must outlive the store.
    CorrectionStatsStore(UserDefaults& defaults, const StatsCalendar& calendar, Now now, std::int64_t maxExamples);
    // The default achievement evaluation refers to this very store.
    CorrectionStatsStore(const CorrectionStatsStore&) = delete;
    CorrectionStatsStore& operator=(const CorrectionStatsStore&) = delete;

    // Made on first use over the program's defaults, the local calendar and the system clock.
    static CorrectionStatsStore& shared();
    // Replaces the shared store; for the composition root and tests. A store taken before stays alive but is
    // no longer the shared one.
    static void installShared(std::unique_ptr<CorrectionStatsStore> store);

    // The document after the month rollover, the install date and the removal of examples that may no longer
    // be kept; saved only when one of those changed it. Missing or unreadable data gives a fresh document,
    // and unreadable bytes are first kept under "correctionStatsJSON.unreadable-<UTC time>".
    CorrectionStatsState loadState();
    void save(CorrectionStatsState state);
    // Deletes the document; the next load starts a fresh one.
    void reset();

    void countAutomaticCorrection() override;
    void withdrawAutomaticCorrection() override;
    // An applied automatic correction that countAutomaticCorrection() already counted. Both texts are trimmed;
    // an empty or unchanged text records nothing.
    void recordAutomaticCorrection(std::string_view original, std::string_view replacement,
                                   std::optional<std::string_view> bundleID, std::optional<std::string_view> appName,
                                   AutoMode autoMode);
    // Counts and records a correction in one step; the mode is noted for automatic ones only.
    void recordCorrection(CorrectionKind kind, std::string_view original, std::string_view replacement,
                          std::optional<std::string_view> bundleID, std::optional<std::string_view> appName,
                          std::optional<AutoMode> autoMode);
    // Fewer than 1 character records nothing; negative or non-finite seconds count as 0.
    void recordTypingActivity(std::int64_t characters, double seconds);

    void dismissAppLayoutSuggestion(std::string_view bundleID) override;
    void snoozeAppLayoutSuggestion(std::string_view bundleID) override;
    void markAppLayoutSuggestionAccepted(std::string_view bundleID) override;

    CorrectionImpactSnapshot impactSnapshot() override;

    std::string monthIdentifier(Date date) const;  // "%04d-%02d"
    std::string dayIdentifier(Date date) const;    // "%04d-%02d-%02d"
    static std::string dayIdentifier(CalendarDay day);
    std::string hourIdentifier(Date date) const;   // "%04d-%02d-%02d %02d"

    // Consecutive days with corrections up to the day of `now`, or up to the day before while that day has
    // none yet. Days with typing only do not count.
    std::int64_t updateDailyStreak(const CorrectionStatsState& state, Date now) const;
    // Consecutive weeks with corrections on 3 or more days, back from the week of `now`, which gets no grace;
    // at most 60.
    std::int64_t updateWeeklyStreak(const CorrectionStatsState& state, Date now) const;

    // Most fixed first, then most recently fixed.
    static std::vector<TopWord> topWords(const std::map<std::string, WordStat>& words, std::int64_t limit);
    // Over the last seven buckets (the last seven days with activity); none below 25 characters or 5 seconds.
    static std::optional<double> sevenDayMeasuredWPM(const CorrectionStatsState& state);

    // The figures the achievement criteria read, from the document, the calendar, `now` and the two providers.
    AchievementEvaluationInput makeEvaluationInput(const CorrectionStatsState& state, Date now) const;
    // Unlocks every achievement newly earned by the document. Unlocks already stored are never changed. The first
    // evaluation of a document is a backfill: five or more achievements earned at once there get the placeholder
    // time 1.0, since when they were really earned is unknown.
    void evaluateAchievements(CorrectionStatsState& state, Date now) const;

    void setAchievementEvaluation(AchievementEvaluation evaluation);
    // Counts kept outside the document and whether a code editor is among the applications where correction
    // is off; only the achievement evaluation reads them. By default all counts are 0 and the answer is no.
    void setExternalAchievementContextProvider(std::function<AchievementExternalContext()> provider);
    void setHasEditorBlacklistEntryProvider(std::function<bool()> provider);
    AchievementExternalContext externalAchievementContext() const;
    bool hasEditorBlacklistEntry() const;

    // The achievement evaluation reads calendar years through it.
    const StatsCalendar& calendar() const { return calendar_; }
    std::int64_t maxExamples() const { return maxExamples_; }

private:
    struct Recording;

    CorrectionStatsState load(Date now);
    std::optional<CorrectionStatsState> decodeState(Date now);
    void finishRecording(const Recording& recording, CorrectionStatsState& state, Date now);
    void answerSuggestion(std::string_view bundleID, const std::function<void(CorrectionStatsState&)>& change);

    void addToDailyBucket(CorrectionStatsState& state, CorrectionKind kind, std::int64_t countChange,
                          std::int64_t keystrokeChange, Date now) const;
    void addTypingToDailyBucket(CorrectionStatsState& state, std::int64_t characters, double seconds, Date now) const;
    void appendRecentExample(CorrectionStatsState& state, const Recording& recording, Date now) const;
    static void noteAutoModeUsed(CorrectionStatsState& state, std::optional<AutoMode> mode, Date now);
    void recordHourAndWeekday(CorrectionStatsState& state, Date now) const;
    static void recordCorrectedWord(CorrectionStatsState& state, const Recording& recording, Date now);
    void recordAppCorrection(CorrectionStatsState& state, const Recording& recording, Date now) const;
    static void recordDirection(CorrectionStatsState& state, const Recording& recording, Date now);
    // Exactly three whole numbers that name a real date, else none.
    static std::optional<CalendarDay> dateFromDayIdentifier(std::string_view identifier);
    CalendarComponents componentsOf(Date date) const;

    static void normalizeBuckets(std::vector<DailyCorrectionBucket>& buckets);
    static void pruneWords(std::map<std::string, WordStat>& words);

    UserDefaults& defaults_;
    const StatsCalendar& calendar_;
    Now now_;
    std::int64_t maxExamples_;
    AchievementEvaluation achievementEvaluation_;
    std::function<AchievementExternalContext()> externalAchievementContextProvider_;
    std::function<bool()> hasEditorBlacklistEntryProvider_;
};

}  // namespace orv
