#include "Engine/CasePatterns.hpp"
#include "Engine/CorrectionOrchestrator.hpp"
#include "Support/Unicode.hpp"

#include <chrono>

// Applying a correction: the same-word veto, the count, the plan, the correction in flight, the session's
// wait for the acknowledgement, its watchdog and the replacer's task.

namespace orv {
namespace {

std::string_view directionName(LayoutDirection direction) {
    switch (direction) {
        case LayoutDirection::enToRu: return "enToRu";
        case LayoutDirection::ruToEn: return "ruToEn";
        case LayoutDirection::automatic: return "auto";
    }
    return "auto";
}

}  // namespace

void CorrectionOrchestrator::applyCorrection(const std::string& original, const std::string& replacement,
                                             const std::optional<std::string>& boundary, TriggerSource trigger,
                                             const std::optional<std::string>& bundleID, double confidence) {
    const LayoutConverter::LetterCounts counts = LayoutConverter::letterCounts(original);
    const LayoutDirection direction =
        counts.latin < counts.cyrillic ? LayoutDirection::ruToEn : LayoutDirection::enToRu;

    if (sameWordCorrectionGuard_ && collaborators_.clock.now() <= sameWordCorrectionGuard_->deadline &&
        sameWordCorrectionGuard_->direction != direction) {
        logger_.info("v2 same-word backward correction vetoed original={} direction={}", logPrivate(original),
                     logPublic(directionName(direction)));
        if (trigger == TriggerSource::boundary) {
            performPendingLayoutSwitchIfDue();
        }
        return;
    }
    if (replayingBeforeLaterKeys_) {
        logger_.info("v2 correction left out: the user typed on past original={}", logPrivate(original));
        return;
    }
    if (!delegate) {
        if (trigger == TriggerSource::boundary) {
            performPendingLayoutSwitchIfDue();
        }
        return;
    }

    // Counted before the attempt; taken back when the replacement turns out not to have happened.
    collaborators_.statistics.countAutomaticCorrection();
    delegate->publishImpactSnapshot();

    const std::uint64_t seq = ++seqCounter_;
    recentLayoutCorrectionForPunctuationFix_.reset();

    CasePattern pattern = casePattern(LayoutConverter::convert(original, direction));
    if (pattern == CasePattern::lower) {
        pattern = casePattern(original);
    }
    const std::string insertText = applyCasePattern(pattern, replacement);
    const bool madeBeforeBoundary = trigger == TriggerSource::preBoundary || trigger == TriggerSource::prefixCompletion;
    // The user is at the word's boundary or still typing the word: the switch may go right behind the replacement.
    std::optional<Layout> switchLayoutAfter;
    if (collaborators_.settings.switchInputSourceAfterAutoCorrection()) {
        switchLayoutAfter = direction == LayoutDirection::enToRu ? Layout::ru : Layout::en;
    }
    const ReplacementPlan plan{
        original,
        static_cast<std::int64_t>(unicode::graphemeCount(original) +
                                  (boundary ? unicode::graphemeCount(*boundary) : 0)),
        insertText,
        pattern,
        boundary,
        switchLayoutAfter,
        seq,
        !madeBeforeBoundary,
    };
    inFlight_ = InFlight{seq, original, insertText, direction, boundary, bundleID, trigger};
    logger_.info("v2 candidate confidence={} trigger={} original={} replacement={}", logPublic(confidence),
                 logPublic(toString(trigger)), logPrivate(original), logPrivate(insertText));

    const MonotonicInstant requestedAt = collaborators_.monotonicClock.now();
    session_.transition(Input::replacementRequested(plan, requestedAt));
    armAckWatchdog(seq, requestedAt + session_.config.ackTimeout);

    // Asked for now, for the text as it is now; the replacement runs on a later turn. A task held before is
    // released, not cancelled.
    Task<ReplaceAck> replacing = collaborators_.replacer.replace(plan);
    applyTask_ = ApplyTask{seq, startTask(collaborators_.mainQueue, runApplyTask(alive_, seq, std::move(replacing)))};
}

Task<void> CorrectionOrchestrator::runApplyTask(std::weak_ptr<const bool> alive, std::uint64_t seq,
                                                Task<ReplaceAck> replacing) {
    if (!alive.lock() || !inFlight_ || inFlight_->seq != seq) {
        co_return;
    }
    const ReplaceAck ack = co_await std::move(replacing);
    // A cancelled task drops its acknowledgement; the orchestrator may be gone by now too.
    if (co_await cancellationRequested() || !alive.lock()) {
        co_return;
    }
    handleReplaceAck(ack);
}

void CorrectionOrchestrator::armAckWatchdog(std::uint64_t seq, MonotonicInstant deadline) {
    if (ackWatchdog_) {
        ackWatchdog_->token->cancel();
        ackWatchdog_.reset();
    }
    const double delay = std::max(0.0, std::chrono::duration<double>(session_.config.ackTimeout).count());
    std::weak_ptr<const bool> alive = alive_;
    auto token = collaborators_.scheduler.schedule(delay, [this, alive, seq, deadline] {
        if (!alive.lock()) {
            return;
        }
        // The tick runs as a task of its own on the main queue, after the scheduler's work returns.
        collaborators_.mainQueue.async([this, alive, seq, deadline] {
            if (alive.lock()) {
                ackWatchdogFired(seq, deadline);
            }
        });
    });
    ackWatchdog_ = AckWatchdog{seq, std::move(token)};
}

void CorrectionOrchestrator::handleAckDeadlineElapsed(std::uint64_t seq) {
    logger_.notice("v2 ack deadline elapsed for seq={}", logPublic(seq));
    if (ackWatchdog_ && ackWatchdog_->seq == seq) {
        ackWatchdog_->token->cancel();
        ackWatchdog_.reset();
    }
    if (applyTask_ && applyTask_->seq == seq) {
        applyTask_->task.cancel();
        applyTask_.reset();
    }
    if (inFlight_ && inFlight_->seq == seq) {
        if (delegate) {
            delegate->withdrawAutomaticCorrection();
        }
        inFlight_.reset();
        drainPendingInputs();
    }
}

}  // namespace orv
