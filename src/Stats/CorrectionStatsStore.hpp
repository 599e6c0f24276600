#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/AutoMode.hpp"
#include "Stats/AchievementEvaluation.hpp"
#include "Stats/AutomaticCorrectionCounting.hpp"
#include "Stats/CorrectionStatsChanges.hpp"
#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/CorrectionStatsProviding.hpp"
#include "Stats/CorrectionStatsState.hpp"
#include "Stats/CorrectionStatsTotals.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Date.hpp"
#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"
#include "Support/SharedInstance.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Records corrections and typing into the statistics document under "correctionStatsJSON". Every operation
// rolls the document into the current month and repairs it where needed, then changes it. The document is
// decoded once and kept, changed in place and decoded again only when another writer changed the stored value;
// it is encoded only to be written, which takes milliseconds for a year of use. Given a main queue, the changes
// of a second are written together, so that a correction with its count, its typing and its record costs one
// encoding, and none of it lands between the keys that make it; without a queue, every change is written at
// once. Given a queue and Encoding::onAThreadOfItsOwn, the encoding leaves the main thread: a thread of the
// store's own keeps a copy of the document, takes only what changed since the last write, encodes the copy and
// hands the bytes back through the queue, so that a write costs the main thread the same whatever the size of
// the document. That thread also decodes the stored document as the store starts, so that the first operation
// finds it decoded, unless another writer changed it since; one that comes sooner waits for the decoding. A document
// replaced as a whole reaches its copy the same way: it decodes another writer's bytes again, or copies a saved
// document before the next operation may change it. Typed
// texts go into the document only as far as ImpactPrivacyFilter allows, and never into the log. Main thread only.
class CorrectionStatsStore final : public AutomaticCorrectionCounting, public CorrectionStatsProviding {
public:
    using Now = std::function<Date()>;
    // Runs on the document as the last step of every recording, before it is saved; evaluateAchievements()
    // unless replaced.
    using AchievementEvaluation = std::function<void(CorrectionStatsState& state, Date now)>;

    static constexpr std::int64_t kSharedMaxExamples = 20;
    // How long after a change the changes are written, given a queue.
    static constexpr TimeInterval kWriteDelay = 1.0;

    // Where a write given a queue encodes the document.
    enum class Encoding { onTheQueue, onAThreadOfItsOwn };

    // A negative example cap is 0: no examples are kept. The calendar, the defaults and a queue given must
    // outlive the store.
    CorrectionStatsStore(UserDefaults& defaults, const StatsCalendar& calendar, Now now, std::int64_t maxExamples,
                         MainQueue* writeQueue = nullptr, Encoding encoding = Encoding::onTheQueue);
    // Writes the changes still waiting.
    ~CorrectionStatsStore() override;
    // The default achievement evaluation refers to this very store.
    CorrectionStatsStore(const CorrectionStatsStore&) = delete;
    CorrectionStatsStore& operator=(const CorrectionStatsStore&) = delete;

    // Made on first use over the program's defaults, the local calendar and the system clock.
    static CorrectionStatsStore& shared();
    // Replaces the shared store until the value given back goes, which ends the store's life: the composition
    // root's store refers to defaults, a queue and a clock that go with the program, and it writes what it still
    // holds as it ends. A store taken before stays alive but is no longer the shared one.
    [[nodiscard]] static ScopedSharedInstance<CorrectionStatsStore> installShared(
        std::unique_ptr<CorrectionStatsStore> store);

    // The document after the month rollover, the install date and the removal of examples that may no longer
    // be kept; saved only when one of those changed it. Missing or unreadable data gives a fresh document,
    // and unreadable bytes are first kept under "correctionStatsJSON.unreadable-<UTC time>".
    CorrectionStatsState loadState();
    // Written at once, whether or not the store has a queue.
    void save(CorrectionStatsState state);
    // Deletes the document; the next load starts a fresh one.
    void reset();
    // Writes the changes still waiting now, and stores the encodings still on their way; for the end of the
    // program. Returns once the store's own thread is done with all it was given, the decoding at start included.
    void flush();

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

    CorrectionImpactSnapshot impactSnapshot();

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
    // time 1.0, since when they were really earned is unknown. Gives the catalog indices of those it unlocked.
    const std::vector<std::size_t>& evaluateAchievements(CorrectionStatsState& state, Date now) const;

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
    struct Handover;
    // The clock and the calendar as one operation reads them.
    struct OperationTime {
        Date now;
        std::optional<CalendarComponents> components;
    };
    // Reads the clock and the calendar once for an operation; one started inside another has its own reading and
    // gives the other's back when it ends.
    class Operation {
    public:
        explicit Operation(const CorrectionStatsStore& store)
            : now(store.now_()), store_(store), enclosing_(store.operationTime_) {
            store.operationTime_ = OperationTime{now, store.calendar_.components(now)};
        }
        ~Operation() { store_.operationTime_ = enclosing_; }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

        const Date now;

    private:
        const CorrectionStatsStore& store_;
        std::optional<OperationTime> enclosing_;
    };

    // The kept document, rolled over and repaired for `now`; decoded first when none is kept or another writer
    // changed the stored value since.
    CorrectionStatsState& document(Date now);
    std::optional<CorrectionStatsState> decodeState(const std::optional<PropertyListValue>& stored, Date now);
    // The document a stored value holds, or why it holds none.
    struct StoredDocument {
        std::optional<CorrectionStatsState> state;
        std::string failure;
    };
    static StoredDocument storedDocument(const PropertyListValue& stored);
    // Starts decoding the stored document on the encoding thread, which keeps a copy of what it decodes.
    void decodeElsewhereAtStart();
    // After the kept document was decoded from `stored`: the encoding thread decodes its copy from the same bytes.
    void decodeElsewhere(const PropertyListValue& stored);
    // After the kept document was replaced by one saved: the encoding thread copies it.
    void copyElsewhere();
    // Before the kept document is changed or replaced.
    void waitForTheCopyElsewhere();
    // Takes the document decoded at start, waiting for it if need be, when the stored value is still the one it
    // was decoded from; false, and nothing changed, otherwise.
    bool adoptDocumentDecodedAtStart();
    // Whether the stored value is still the one this store last read or wrote.
    bool storedValueIsOurs();
    // After every change to the kept document: written now, or with the others a second later.
    void documentChanged();
    // The write a second from now, unless one is already on its way.
    void scheduleWrite();
    // After the kept document was replaced as a whole, or changed where no change was noted.
    void documentReplaced();
    void writeDocument();
    // Hands what changed to the encoding thread; leaves it for a later turn while the thread has not taken the
    // last write's changes.
    void encodeElsewhere();
    // A spare handover, a new one while fewer than kHandoversInFlight were made, else none.
    Handover* spareHandover();
    // On the encoding thread: brings its copy up to the document of the handover, and encodes it unless a later
    // handover is on its way.
    void applyAndEncode(Handover& handover);
    // Stores the latest encoding made elsewhere, unless the document it was made from has been replaced since.
    void storeEncoded();
    // Notes the stored value as ours, as it was just read or written.
    void noteStoredValue(std::optional<PropertyListValue> value);
    // None, and logged, when the document holds a value that would not read back: one no stored form can keep, or
    // counts whose sums the reader refuses.
    static std::optional<std::string> encoded(const CorrectionStatsState& state);
    void store(PropertyListValue value);
    void finishRecording(const Recording& recording, CorrectionStatsState& state, Date now);
    void evaluate(CorrectionStatsState& state, Date now);
    // Both streaks, worked out again only when the days with corrections may have changed.
    void recordStreaks(CorrectionStatsState& state, Date now);
    void answerSuggestion(std::string_view bundleID, const std::function<void(CorrectionStatsState&)>& change);

    void addToDailyBucket(CorrectionStatsState& state, CorrectionKind kind, std::int64_t countChange,
                          std::int64_t keystrokeChange, Date now) const;
    void addTypingToDailyBucket(CorrectionStatsState& state, std::int64_t characters, double seconds, Date now) const;
    // Today's bucket, added when there is none yet; none only when today is earlier than every day kept.
    DailyCorrectionBucket* todaysBucket(std::vector<DailyCorrectionBucket>& buckets, std::string_view today) const;
    // Today's bucket when the buckets are known in order and it is the last, else none.
    DailyCorrectionBucket* latestBucketIfToday(std::vector<DailyCorrectionBucket>& buckets,
                                               std::string_view today) const;
    // Today's bucket found wherever it is, or none.
    DailyCorrectionBucket* searchedBucket(std::vector<DailyCorrectionBucket>& buckets, std::string_view today) const;
    void appendRecentExample(CorrectionStatsState& state, const Recording& recording, Date now);
    void noteAutoModeUsed(CorrectionStatsState& state, std::optional<AutoMode> mode, Date now);
    void recordHourAndWeekday(CorrectionStatsState& state, Date now) const;
    void recordCorrectedWord(CorrectionStatsState& state, const Recording& recording, Date now);
    void recordAppCorrection(CorrectionStatsState& state, const Recording& recording, Date now);
    static void recordDirection(CorrectionStatsState& state, const Recording& recording, Date now);
    // Exactly three whole numbers that name a real date, else none.
    static std::optional<CalendarDay> dateFromDayIdentifier(std::string_view identifier);
    // The calendar's reading, taken once for the time of the operation under way.
    std::optional<CalendarComponents> calendarReading(Date date) const;
    CalendarComponents componentsOf(Date date) const;

    static void normalizeBuckets(std::vector<DailyCorrectionBucket>& buckets);
    static void pruneWords(std::map<std::string, WordStat>& words, EntryChanges& changes);
    // The figures of the evaluation input that are computed, not copied, from the document.
    AchievementEvaluationInput evaluationFigures(const CorrectionStatsState& state, Date now) const;
    // The most active seconds of any day's bucket, at least 0; for the kept document, without a walk over the days
    // while only the last one changed.
    double longestDayActiveSeconds(const CorrectionStatsState& state) const;
    const std::vector<std::size_t>& lockedCatalogIndices(const CorrectionStatsState& state) const;
    using UnlockEntry = std::map<std::string, AchievementUnlock>::node_type;
    // Makes ready the unlock of each achievement at the catalog indices that has none ready.
    void prepareUnlocks(const std::vector<std::size_t>& catalogIndices) const;

    UserDefaults& defaults_;
    const StatsCalendar& calendar_;
    Now now_;
    std::int64_t maxExamples_;
    // Only one set from outside: the store's own evaluation is called directly.
    AchievementEvaluation achievementEvaluation_;
    std::function<AchievementExternalContext()> externalAchievementContextProvider_;
    std::function<bool()> hasEditorBlacklistEntryProvider_;
    MainQueue* writeQueue_;
    // The month's and the day's identifiers as last made: every operation asks for them, and they change once a day.
    struct LastIdentifier {
        CalendarDay day;
        std::string text;
    };
    mutable std::optional<LastIdentifier> lastMonth_;
    mutable std::optional<LastIdentifier> lastDay_;
    // A reading of the calendar costs a look for a change of time zone and a conversion: one operation reads it
    // once, for its own time. The zone may change between operations, never within one.
    mutable std::optional<OperationTime> operationTime_;

    std::optional<CorrectionStatsState> document_;
    // The stored value as last read or written, none when nothing was stored: another writer's value differs from
    // it (one storing these very bytes again changes nothing to tell).
    // Kept only where the defaults count no changes per key.
    std::optional<PropertyListValue> storedValue_;
    // The defaults' change count when the stored value was last seen to be ours.
    std::optional<std::uint64_t> ourChangeCount_;
    // The key's own change count right after it was last read or written here, where the defaults count them.
    std::optional<std::uint64_t> ourKeyChangeCount_;
    // Examples stored by an earlier version, or saved from outside, may break rules the store's own keep.
    bool examplesChecked_ = false;
    // Moves with every change to the kept document.
    std::uint64_t revision_ = 0;
    bool writePending_ = false;
    bool writeScheduled_ = false;
    // The write a second after a change, made once and submitted again for every second with changes.
    std::shared_ptr<DispatchWorkItem> writeTimer_;
    // The snapshot of the document as it was at snapshotRevision_. Its layout suggestion is made again at every
    // call: it also follows the stored layouts and the time.
    std::optional<CorrectionImpactSnapshot> snapshot_;
    std::uint64_t snapshotRevision_ = 0;
    // What the snapshot's top words and achievement lists were made from: a new snapshot takes those that still
    // hold from the last one.
    struct SnapshotLists {
        std::uint64_t generation = 0;
        std::uint64_t monthlyWords = 0;
        std::uint64_t lifetimeWords = 0;
        std::uint64_t achievements = 0;
    };
    SnapshotLists snapshotLists() const;
    SnapshotLists snapshotListsSource_;
    // The scheduled write holds it weakly, so a write that comes due after the store is gone does nothing.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
    // A custom evaluation may change the document anywhere.
    bool customEvaluation_ = false;

    // The streaks change only with the days that have corrections; the store changes no day's bucket but today's,
    // and drops only the first, so while today, its activity and the first day stay, so do the streaks.
    struct StreakReading {
        CalendarDay today;
        int firstWeekday = 0;
        bool todayActive = false;
        std::size_t bucketCount = 0;
        std::string firstDay;
        std::int64_t daily = 0;
        std::int64_t weekly = 0;
    };
    std::optional<StreakReading> streaks_;
    // The longest day of typing among the days before the last, which only a change found by searching the days can
    // touch: the store changes no day's bucket but today's, and today's, when it is the last, is changed in place.
    struct LongestDayReading {
        std::uint64_t generation = 0;
        std::size_t bucketCount = 0;
        std::string firstDay;
        std::string lastDay;
        double activeSecondsBeforeLast = 0;
    };
    mutable std::optional<LongestDayReading> longestDay_;
    // Keeps every recording within the sums the reader makes of the counts.
    mutable TotalsGuard totals_;

    CorrectionStatsChanges changes_;
    // The catalog indices of the achievements a document has not unlocked, as of a version of the kept document's
    // unlocks; none for another document.
    struct UnlockedReading {
        struct Version {
            std::uint64_t generation = 0;
            std::uint64_t achievements = 0;
            bool operator==(const Version&) const = default;
        };
        std::optional<Version> version;
        std::vector<std::size_t> locked;
    };
    mutable std::optional<UnlockedReading> unlockedReading_;
    // By catalog index, the entry of the unlocks' map, its id already made, that the achievement takes when it
    // unlocks; made for each achievement found locked, so that an unlock while the user types allocates nothing.
    mutable std::vector<UnlockEntry> preparedUnlocks_;
    // The catalog indices of the achievements the last evaluation unlocked, in a list kept for the next.
    mutable std::vector<std::size_t> earned_;
    // Moves with every replacement of the kept document, so that an encoding of an earlier one is never stored.
    std::uint64_t generation_ = 0;
    // The changes of one write on their way to the encoding thread.
    struct Handover {
        CorrectionStatsDelta delta;
        std::uint64_t generation = 0;
        std::uint64_t sequence = 0;
    };
    struct Encoder {
        struct Result {
            std::uint64_t generation = 0;
            // None for a document that could not be encoded.
            std::optional<PropertyListValue::Data> bytes;
        };

        // The document as of the last delta applied; touched only on the encoding thread.
        CorrectionStatsState copy;
        // How many deltas were handed over: one that finds a later one behind it leaves the encoding to that one.
        std::atomic<std::uint64_t> handedOver = 0;
        std::mutex mutex;
        std::optional<Result> latest;
        // Handovers the encoding thread is done with, taken again for the next writes with the buffers they keep, so
        // that a write allocates nothing once a few have been made.
        std::vector<Handover*> spare;
    };
    // One write's changes on their way at a time: a thread that falls behind gets the later changes together,
    // and the main thread never makes another handover for it.
    static constexpr std::size_t kHandoversInFlight = 1;
    // Every handover made, in use or spare; main thread only.
    std::vector<std::unique_ptr<Handover>> handovers_;
    // Its work reaches it by a plain pointer: the encoding thread ends before it goes.
    std::unique_ptr<Encoder> encoder_;
    struct DecodingAtStart {
        // Read by both threads, changed by neither until the decoding is done.
        PropertyListValue stored;
        // The key's change count when it was read, where the defaults count them.
        std::optional<std::uint64_t> keyChangeCount;
        std::promise<std::optional<CorrectionStatsState>> promise;
        std::future<std::optional<CorrectionStatsState>> decoded = promise.get_future();
    };
    // Until the first operation takes it, or a save or a reset makes it moot.
    std::shared_ptr<DecodingAtStart> decodingAtStart_;
    // While the encoding thread copies a saved document, which stays as it is until then.
    std::future<void> copiedElsewhere_;
    // Last, so that its thread is done before anything it reads is gone.
    std::unique_ptr<SerialQueue> encodingThread_;
};

}  // namespace orv
