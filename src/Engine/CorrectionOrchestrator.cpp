#include "Engine/CorrectionOrchestrator.hpp"

#include "Support/AppIdentity.hpp"

#include <chrono>

// Key intake: the gate in front of every key, typing activity, the guards, the routing of keys into the
// session or the held-input side channel, the early-fix timer, context resets and the watchdog tick.

namespace orv {
namespace {

constexpr double kGuardRenewal = 4.0;    // seconds a guard or a deferred switch lives between keys
constexpr double kEarlyFixDelay = 0.15;  // seconds after the last letter of a burst

}  // namespace

TypingSession::Config CorrectionOrchestrator::sessionConfig() {
    using namespace std::chrono_literals;
    return TypingSession::Config{1500ms, 30ms, 30s};
}

CorrectionOrchestrator::CorrectionOrchestrator(Collaborators collaborators)
    : collaborators_(collaborators),
      logger_(std::string(kBundleIdentifier), "runtime"),
      session_{sessionConfig(), TypingSession::State::idle()} {}

CorrectionOrchestrator::~CorrectionOrchestrator() {
    earlyFixTimer_->cancel();
    if (ackWatchdog_) {
        ackWatchdog_->token->cancel();
    }
    if (applyTask_) {
        applyTask_->task.cancel();
    }
}

bool CorrectionOrchestrator::gatePasses() {
    return collaborators_.settings.isEnabled() && !collaborators_.appRules.shouldSkipCurrentContext();
}

bool CorrectionOrchestrator::admitKey() {
    if (!gatePasses()) {
        resetSessionState();
        cancelPendingApply();
        clearGuards();
        return false;
    }
    if (delegate) {
        delegate->discardPendingLayoutSwitchCandidate();
    }
    refreshGuards();
    return true;
}

CorrectionOrchestrator::Input CorrectionOrchestrator::keyInput(TypingSession::KeyKind kind) const {
    // The engine never sees the real key code: it only needs what the key means for the word.
    return Input::key(KeyEvent::keyDown(0, 0, collaborators_.monotonicClock.now()), std::move(kind));
}

bool CorrectionOrchestrator::sessionIsWaiting() const {
    return std::holds_alternative<TypingSession::State::AwaitingReplaceAck>(session_.state.value) ||
           std::holds_alternative<TypingSession::State::Cooldown>(session_.state.value);
}

void CorrectionOrchestrator::handleCharacterTyped(std::string_view character) {
    if (!admitKey()) {
        wordPartlyRefused_ = true;
        return;
    }
    recordTypingActivity(1, false);
    // What is left of a word whose first keys went by unseen is no word of its own: corrected, it would be
    // written over the wrong letters and leave the others as they were.
    if (wordPartlyRefused_) {
        return;
    }
    std::string typed(character);
    if (std::optional<std::string> fixed = applyWrongLayoutPunctuationFix(typed, true)) {
        typed = std::move(*fixed);
    }
    feedSession(keyInput(TypingSession::KeyKind::printable(std::move(typed))));
    if (!sessionIsWaiting()) {
        scheduleEarlyFix();
    }
}

void CorrectionOrchestrator::handleBackspace() {
    cancelEarlyFix();
    if (!admitKey()) {
        wordPartlyRefused_ = true;
        return;
    }
    if (wordPartlyRefused_) {
        return;
    }
    feedSession(keyInput(TypingSession::KeyKind::deletion()));
}

void CorrectionOrchestrator::handleWordBoundary(std::string_view character) {
    cancelEarlyFix();
    wordPartlyRefused_ = false;
    if (!admitKey()) {
        return;
    }
    recordTypingActivity(1, true);
    feedSession(keyInput(TypingSession::KeyKind::boundary(std::string(character))));
    if (std::holds_alternative<TypingSession::State::Idle>(session_.state.value)) {
        performPendingLayoutSwitchIfDue();
    }
}

void CorrectionOrchestrator::feedSession(const Input& input) {
    if (std::holds_alternative<Input::Key>(input.value) && sessionIsWaiting()) {
        pendingInputs_.push_back(input);
        return;
    }
    handleSessionOutputs(session_.transition(input));
    updateSameWordGuard(input);
}

void CorrectionOrchestrator::handleSessionOutputs(const std::optional<TypingSession::Output>& output) {
    if (!output) {
        return;
    }
    if (const auto* candidate = std::get_if<TypingSession::Output::EmitCandidate>(&output->value)) {
        evaluateBoundaryCandidate(candidate->token, candidate->atBoundary);
    } else if (const auto* replay = std::get_if<TypingSession::Output::ReplayEvents>(&output->value)) {
        logger_.debug("v2 fsm replay {} event(s) (drained from side channel)", logPublic(replay->events.size()));
    } else if (const auto* elapsed = std::get_if<TypingSession::Output::AckDeadlineElapsed>(&output->value)) {
        handleAckDeadlineElapsed(elapsed->seq);
    }
}

void CorrectionOrchestrator::updateSameWordGuard(const Input& input) {
    const auto* key = std::get_if<Input::Key>(&input.value);
    if (!sameWordCorrectionGuard_ || key == nullptr) {
        return;
    }
    const auto& kind = key->kind.value;
    if (std::holds_alternative<TypingSession::KeyKind::Printable>(kind)) {
        ++sameWordCorrectionGuard_->remainingLength;
    } else if (std::holds_alternative<TypingSession::KeyKind::Boundary>(kind)) {
        sameWordCorrectionGuard_.reset();
    } else if (std::holds_alternative<TypingSession::KeyKind::Deletion>(kind)) {
        if (--sameWordCorrectionGuard_->remainingLength <= 0) {
            sameWordCorrectionGuard_.reset();
        }
    }
}

void CorrectionOrchestrator::refreshGuards() {
    const Date now = collaborators_.clock.now();
    const auto renew = [now](auto& record) {
        if (!record) {
            return;
        }
        if (now > record->deadline) {
            record.reset();
        } else {
            record->deadline = now + kGuardRenewal;
        }
    };
    renew(pendingLayoutSwitch_);
    renew(sameWordCorrectionGuard_);
}

void CorrectionOrchestrator::recordTypingActivity(std::int64_t characters, bool forceFlush) {
    const double now = collaborators_.clock.now().timeIntervalSinceReferenceDate;
    if (const auto batch = typingActivity_.record(characters, forceFlush, now); batch && delegate) {
        delegate->recordTypingActivity(batch->first, batch->second);
    }
}

void CorrectionOrchestrator::flushTypingActivity(bool resetLastEvent) {
    if (typingActivity_.pendingCharacters >= 1) {
        const std::int64_t characters = std::exchange(typingActivity_.pendingCharacters, 0);
        const double seconds = std::exchange(typingActivity_.pendingActiveSeconds, 0.0);
        if (delegate) {
            delegate->recordTypingActivity(characters, seconds);
        }
    }
    if (resetLastEvent) {
        typingActivity_.lastEventAt.reset();
        typingActivity_.pendingCharacters = 0;
        typingActivity_.pendingActiveSeconds = 0;
    }
}

void CorrectionOrchestrator::flushTypingActivity() {
    flushTypingActivity(true);
}

void CorrectionOrchestrator::scheduleEarlyFix() {
    earlyFixDeadline_ = collaborators_.mainQueue.now() + dispatchDelay(kEarlyFixDelay);
    if (!earlyFixTimerArmed_) {
        armEarlyFixTimer(*earlyFixDeadline_);
    }
}

void CorrectionOrchestrator::armEarlyFixTimer(DispatchTime deadline) {
    earlyFixTimerArmed_ = true;
    collaborators_.mainQueue.asyncAfter(deadline, earlyFixTimer_);
}

void CorrectionOrchestrator::earlyFixTimerFired() {
    earlyFixTimerArmed_ = false;
    if (!earlyFixDeadline_) {
        return;
    }
    if (collaborators_.mainQueue.now() < *earlyFixDeadline_) {
        armEarlyFixTimer(*earlyFixDeadline_);
        return;
    }
    earlyFixDeadline_.reset();
    evaluatePreBoundaryCandidate();
}

void CorrectionOrchestrator::cancelEarlyFix() {
    earlyFixDeadline_.reset();
}

void CorrectionOrchestrator::resetContext(TypingSession::ContextResetReason reason) {
    cancelEarlyFix();
    wordPartlyRefused_ = false;
    flushTypingActivity(true);
    handleSessionOutputs(session_.transition(Input::contextReset(reason)));
    pendingInputs_.clear();
    clearGuards();
    cancelPendingApply();
}

void CorrectionOrchestrator::setEnabled(bool enabled) {
    if (enabled) {
        return;
    }
    cancelEarlyFix();
    flushTypingActivity(true);
    resetSessionState();
    pendingLayoutSwitch_.reset();
    recentLayoutCorrectionForPunctuationFix_.reset();
    cancelPendingApply();
}

void CorrectionOrchestrator::resetSessionState() {
    session_.state = TypingSession::State::idle();
    pendingInputs_.clear();
    lastPrefixCompletionSessionStart_.reset();
    sameWordCorrectionGuard_.reset();
}

void CorrectionOrchestrator::cancelPendingApply() {
    if (ackWatchdog_) {
        ackWatchdog_->token->cancel();
        ackWatchdog_.reset();
    }
    if (applyTask_) {
        applyTask_->task.cancel();
        applyTask_.reset();
    }
    if (inFlight_) {
        if (delegate) {
            delegate->withdrawAutomaticCorrection();
        }
        inFlight_.reset();
    }
}

void CorrectionOrchestrator::clearGuards() {
    pendingLayoutSwitch_.reset();
    recentLayoutCorrectionForPunctuationFix_.reset();
    lastPrefixCompletionSessionStart_.reset();
    sameWordCorrectionGuard_.reset();
}

void CorrectionOrchestrator::ackWatchdogFired(std::uint64_t seq, MonotonicInstant deadline) {
    if (!ackWatchdog_ || ackWatchdog_->seq != seq) {
        return;
    }
    ackWatchdog_.reset();
    // The tick carries the deadline itself, so the session's at-or-after test holds exactly.
    handleSessionOutputs(session_.transition(Input::clockTick(deadline)));
}

}  // namespace orv
