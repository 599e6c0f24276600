#pragma once

#include "Detection/ClassifierContext.hpp"
#include "Detection/LayoutConverter.hpp"
#include "Detection/TriggerDecision.hpp"
#include "Engine/AppContextRules.hpp"
#include "Engine/CorrectionReports.hpp"
#include "Engine/InputSourceSwitching.hpp"
#include "Engine/ReplacementOutcome.hpp"
#include "Engine/Replacer.hpp"
#include "Engine/TypingActivityAccumulator.hpp"
#include "Engine/TypingSession.hpp"
#include "Settings/AppProfilesProviding.hpp"
#include "Settings/LearnedCorrectionsReading.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Settings/UserTermsProviding.hpp"
#include "Stats/AutomaticCorrectionCounting.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Task.hpp"
#include "Vocabulary/ClassifierResult.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The correction engine's one live object: key events of the focused application go through the typing
// session to the word classifier; an accepted candidate becomes a counted replacement plan; the replacer's
// acknowledgement ends the pending state, the keys typed meanwhile are replayed and the input source
// switches. Main thread only; the only waiting is done by the main queue (early fix) and the scheduler
// (acknowledgement watchdog).
class CorrectionOrchestrator {
public:
    // The central controller. Every call is on the main thread.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void discardPendingLayoutSwitchCandidate() = 0;
        virtual void publishDiagnostic(const CorrectionDiagnostic& diagnostic) = 0;
        virtual void recordTypingActivity(std::int64_t characters, double activeSeconds) = 0;
        virtual void recordOutcome(ReplacementOutcome outcome) = 0;
        virtual void recordCorrection(const std::string& original, const std::string& replacement) = 0;
        virtual void publishReversibleCorrection(const CorrectionSnapshot& snapshot) = 0;
        // Publishes the statistics store's fresh snapshot.
        virtual void publishImpactSnapshot() = 0;
        // Takes back the automatic correction counted when it was planned.
        virtual void withdrawAutomaticCorrection() = 0;
    };

    struct Collaborators {
        AppContextRules& appRules;
        Replacer& replacer;
        InputSourceSwitching& inputSources;
        const SettingsProviding& settings;
        const LearnedCorrectionsReading& learnedCorrections;
        const NegativeCorrectionsProviding& negativeCorrections;
        const AppProfilesProviding& appProfiles;
        const UserTermsProviding& userTerms;
        AutomaticCorrectionCounting& statistics;
        const ClockProtocol& clock;
        Scheduler& scheduler;  // the acknowledgement watchdog
        MainQueue& mainQueue;  // the early fix and the replacer's task
        const MonotonicClock& monotonicClock;
    };

    static TypingSession::Config sessionConfig();

    explicit CorrectionOrchestrator(Collaborators collaborators);
    // Calls off the early fix, the watchdog and the replacer's task; nothing reaches the delegate afterwards.
    ~CorrectionOrchestrator();
    CorrectionOrchestrator(const CorrectionOrchestrator&) = delete;
    CorrectionOrchestrator& operator=(const CorrectionOrchestrator&) = delete;

    // Not owned; the owner clears it before it goes.
    Delegate* delegate = nullptr;

    void handleCharacterTyped(std::string_view character);
    void handleWordBoundary(std::string_view character);
    void handleBackspace();
    void resetContext(TypingSession::ContextResetReason reason);
    void setEnabled(bool enabled);
    void flushTypingActivity();

    const TypingSession& session() const { return session_; }
    // A replacement has been asked for and not answered yet.
    bool isReplacementPending() const { return inFlight_.has_value(); }

private:
    struct InFlight {
        std::uint64_t seq = 0;
        std::string originalWord;
        std::string replacement;
        LayoutDirection conversionDirection = LayoutDirection::enToRu;
        std::optional<std::string> appendedBoundary;
        std::optional<std::string> bundleID;
        TriggerSource trigger = TriggerSource::boundary;
    };
    struct PendingLayoutSwitch {
        LayoutDirection direction = LayoutDirection::enToRu;
        Date deadline;
    };
    struct SameWordCorrectionGuard {
        LayoutDirection direction = LayoutDirection::enToRu;
        Date deadline;
        std::int64_t remainingLength = 0;
    };
    struct RecentLayoutCorrectionForPunctuationFix {
        LayoutDirection direction = LayoutDirection::enToRu;
        std::optional<std::string> bundleID;
        Date createdAt;
    };
    struct AckWatchdog {
        std::uint64_t seq = 0;
        std::shared_ptr<Cancellable> token;
    };
    struct ApplyTask {
        std::uint64_t seq = 0;
        TaskHandle task;
    };
    using Input = TypingSession::Input;
    using Floor = TriggerDecision::SensitivityFloor;

    // Key intake.
    bool gatePasses();
    // The common step in front of every key: a refused key drops the word, the correction in flight and the
    // guards; an admitted one renews the guards.
    bool admitKey();
    Input keyInput(TypingSession::KeyKind kind) const;
    void feedSession(const Input& input);
    void handleSessionOutputs(const std::optional<TypingSession::Output>& output);
    void updateSameWordGuard(const Input& input);
    void refreshGuards();
    void recordTypingActivity(std::int64_t characters, bool forceFlush);
    void flushTypingActivity(bool resetLastEvent);
    void scheduleEarlyFix();
    void armEarlyFixTimer(DispatchTime deadline);
    void earlyFixTimerFired();
    void cancelEarlyFix();
    void resetSessionState();
    void cancelPendingApply();
    void clearGuards();
    void ackWatchdogFired(std::uint64_t seq, MonotonicInstant deadline);

    // Candidate evaluation.
    void evaluateBoundaryCandidate(const std::string& token, const std::string& boundary);
    void evaluatePreBoundaryCandidate();
    void evaluatePrefixCompletion(const std::string& token, MonotonicInstant sessionStart,
                                  const std::optional<std::string>& bundleID, std::optional<Floor> modeCap,
                                  bool ngramSuggested);
    std::optional<Layout> inputLayout(std::string_view token) const;
    std::optional<Floor> effectiveModeCap(const std::optional<std::string>& bundleID) const;
    ClassifierContext makeClassifierContext(const std::string& token, Layout inputLayout) const;
    ClassifierResult classify(const std::string& token, Layout inputLayout,
                              const std::optional<std::string>& bundleID) const;
    void publishDiagnostic(const std::string& token, const ClassifierResult& result);
    bool isStrict(std::optional<Floor> modeCap) const;
    bool isVetoedByUserTerm(std::string_view token) const;

    // Applying a correction.
    void applyCorrection(const std::string& original, const std::string& replacement,
                         const std::optional<std::string>& boundary, TriggerSource trigger,
                         const std::optional<std::string>& bundleID, double confidence);
    void armAckWatchdog(std::uint64_t seq, MonotonicInstant deadline);
    void handleAckDeadlineElapsed(std::uint64_t seq);
    Task<void> runApplyTask(std::weak_ptr<const bool> alive, std::uint64_t seq, Task<ReplaceAck> replacing);

    // Acknowledgement, guards and layout switch.
    void handleReplaceAck(const ReplaceAck& ack);
    void drainPendingInputs();
    void performPendingLayoutSwitchIfDue();
    std::optional<std::string> applyWrongLayoutPunctuationFix(std::string_view character, bool isLast);
    bool sessionIsWaiting() const;

    Collaborators collaborators_;
    Log logger_;
    TypingSession session_;
    std::uint64_t seqCounter_ = 0;
    std::optional<InFlight> inFlight_;
    std::optional<AckWatchdog> ackWatchdog_;
    std::optional<ApplyTask> applyTask_;
    TypingActivityAccumulator typingActivity_{3.0, 12, std::nullopt, 0, 0.0};
    std::vector<Input> pendingInputs_;
    // While a key held back is replayed that the user typed more keys after: those keys are in the text already,
    // past the word this key may end, so a correction of that word would erase them.
    bool replayingBeforeLaterKeys_ = false;
    // A key of the word being typed was refused (a secure field, say, or one not yet known to be plain): the rest
    // of that word is not taken for a word, up to its boundary or a new context.
    bool wordPartlyRefused_ = false;
    std::optional<PendingLayoutSwitch> pendingLayoutSwitch_;
    std::optional<SameWordCorrectionGuard> sameWordCorrectionGuard_;
    std::optional<MonotonicInstant> lastPrefixCompletionSessionStart_;
    std::optional<RecentLayoutCorrectionForPunctuationFix> recentLayoutCorrectionForPunctuationFix_;
    // The early fix is due at this instant, after the last letter of the burst; none when called off.
    std::optional<DispatchTime> earlyFixDeadline_;
    // One timer serves a whole burst: each letter moves the deadline on, and the timer, when it fires early,
    // waits again for the rest, so typing a letter schedules nothing new.
    bool earlyFixTimerArmed_ = false;
    // The timer's one item, armed again each time; cancelled when the orchestrator goes.
    std::shared_ptr<DispatchWorkItem> earlyFixTimer_ = DispatchWorkItem::reusable([this] { earlyFixTimerFired(); });
    // Work that runs later holds this weakly, so it does nothing once the orchestrator is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace orv
