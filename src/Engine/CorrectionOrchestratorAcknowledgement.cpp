#include "Engine/CorrectionOrchestrator.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>

// The acknowledgement of a replacement: the correction in flight ends, the keys typed meanwhile are replayed,
// the guards that follow a correction are armed, the controller is told, and the input source switches, unless the
// replacer switched it right behind its keys, at once or when the user pauses; also the one wrong-layout punctuation
// fix. A switch is made only while the user has typed nothing the program has not seen: a key it has not read may
// begin a word, which the switch would split between two layouts.

namespace orv {
namespace {

constexpr double kGuardLifetime = 4.0;
constexpr double kPunctuationFixWindow = 3.0;

ReplacementOutcome outcomeOf(AckOutcome outcome) {
    switch (outcome) {
        case AckOutcome::applied: return ReplacementOutcome::replaced;
        case AckOutcome::fallbackUsed: return ReplacementOutcome::unverified;
        case AckOutcome::timedOut:
        case AckOutcome::refused: return ReplacementOutcome::failed;
    }
    return ReplacementOutcome::failed;
}

bool isMadeBeforeBoundary(TriggerSource trigger) {
    return trigger == TriggerSource::preBoundary || trigger == TriggerSource::prefixCompletion;
}

// A clock tick or a typed character: what the user does while simply going on with the word.
bool isTyping(const TypingSession::Input& input) {
    if (std::holds_alternative<TypingSession::Input::ClockTick>(input.value)) {
        return true;
    }
    const auto* key = std::get_if<TypingSession::Input::Key>(&input.value);
    return key != nullptr && std::holds_alternative<TypingSession::KeyKind::Printable>(key->kind.value);
}

// Typing, or ending the word with a boundary: what the user does going on from a word without looking back at it.
bool isTypingOn(const TypingSession::Input& input) {
    const auto* key = std::get_if<TypingSession::Input::Key>(&input.value);
    return isTyping(input) ||
           (key != nullptr && std::holds_alternative<TypingSession::KeyKind::Boundary>(key->kind.value));
}

bool isKey(const TypingSession::Input& input) {
    return std::holds_alternative<TypingSession::Input::Key>(input.value);
}

bool holdsWhitespace(std::string_view text) {
    const std::u32string scalars = unicode::scalars(text);
    return std::any_of(scalars.begin(), scalars.end(), [](char32_t scalar) { return unicode::isWhiteSpace(scalar); });
}

}  // namespace

void CorrectionOrchestrator::handleReplaceAck(const ReplaceAck& ack) {
    std::optional<InFlight> completed;
    if (inFlight_ && inFlight_->seq == ack.seq) {
        if (ackWatchdog_ && ackWatchdog_->seq == ack.seq) {
            ackWatchdog_->token->cancel();
            ackWatchdog_.reset();
        }
        // Released, not cancelled: this task is the one delivering the acknowledgement.
        if (applyTask_ && applyTask_->seq == ack.seq) {
            applyTask_.reset();
        }
        completed = std::exchange(inFlight_, std::nullopt);
    }

    handleSessionOutputs(session_.transition(Input::replaceAck(ack)));
    if (const auto* cooldown = std::get_if<TypingSession::State::Cooldown>(&session_.state.value)) {
        // The orchestrator holds keys itself, so the cooldown ends at once.
        session_.transition(Input::clockTick(cooldown->until));
    }

    const bool heldOnlyTyping = std::all_of(pendingInputs_.begin(), pendingInputs_.end(), isTyping);
    const bool idle = std::holds_alternative<TypingSession::State::Idle>(session_.state.value);
    if (completed && ack.outcome == AckOutcome::refused && isMadeBeforeBoundary(completed->trigger) &&
        std::all_of(pendingInputs_.begin(), pendingInputs_.end(), isTypingOn) && idle &&
        !completed->originalWord.empty()) {
        // The early fix did not happen: the user's word goes on growing from what was typed, and is judged whole at
        // the boundary held after it, as a word typed on so quickly that it was never fixed early.
        const MonotonicInstant now = collaborators_.monotonicClock.now();
        session_ = TypingSession{session_.config, TypingSession::State::building(completed->originalWord, now)};
        lastPrefixCompletionSessionStart_ = now;
    }

    const ReplacementOutcome outcome = outcomeOf(ack.outcome);
    const bool made = isAppliedOutcome(outcome);
    if (completed && made) {
        recentLayoutCorrectionForPunctuationFix_ = RecentLayoutCorrectionForPunctuationFix{
            completed->conversionDirection, completed->bundleID, collaborators_.clock.now()};
        pendingLayoutSwitch_.reset();
        if (isMadeBeforeBoundary(completed->trigger)) {
            sameWordCorrectionGuard_ =
                SameWordCorrectionGuard{completed->conversionDirection, collaborators_.clock.now() + kGuardLifetime,
                                        static_cast<std::int64_t>(unicode::graphemeCount(completed->replacement))};
        }
    }

    drainPendingInputs();
    if (const auto* building = std::get_if<TypingSession::State::Building>(&session_.state.value);
        building != nullptr && heldOnlyTyping && completed && isMadeBeforeBoundary(completed->trigger) && made) {
        lastPrefixCompletionSessionStart_ = building->since;
    }

    if (!completed) {
        return;
    }
    if (delegate) {
        delegate->recordOutcome(outcome);
    }
    logger_.info("v2 ack outcome={} original={} replacement={}", logPublic(toString(outcome)),
                 logPrivate(completed->originalWord), logPrivate(completed->replacement));
    if (outcome == ReplacementOutcome::failed) {
        if (delegate) {
            delegate->withdrawAutomaticCorrection();
        }
        return;
    }

    const bool switching = collaborators_.settings.switchInputSourceAfterAutoCorrection();
    if (delegate) {
        delegate->recordCorrection(completed->originalWord, completed->replacement);
        // Undo reverses one word for one word only.
        if (completed->originalWord != completed->replacement && !holdsWhitespace(completed->originalWord) &&
            !holdsWhitespace(completed->replacement)) {
            delegate->publishReversibleCorrection(CorrectionSnapshot{
                completed->originalWord, completed->replacement, completed->conversionDirection,
                completed->appendedBoundary, completed->bundleID, switching, collaborators_.clock.now()});
        }
    }
    if (!switching || ack.layoutSwitched) {
        return;
    }
    const bool stillTypingFixedWord = isMadeBeforeBoundary(completed->trigger) &&
                                      std::holds_alternative<TypingSession::State::Building>(session_.state.value);
    const bool mayNow =
        std::holds_alternative<TypingSession::State::Idle>(session_.state.value) || stillTypingFixedWord;
    if (!mayNow || !collaborators_.inputSources.selectUnlessTypedOn(completed->conversionDirection)) {
        pendingLayoutSwitch_ =
            PendingLayoutSwitch{completed->conversionDirection, collaborators_.clock.now() + kGuardLifetime};
    }
}

void CorrectionOrchestrator::drainPendingInputs() {
    if (pendingInputs_.empty() || sessionIsWaiting()) {
        return;
    }
    std::vector<Input> inputs = std::exchange(pendingInputs_, {});
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        Input& input = inputs[i];
        if (auto* key = std::get_if<Input::Key>(&input.value)) {
            if (auto* printable = std::get_if<TypingSession::KeyKind::Printable>(&key->kind.value)) {
                if (std::optional<std::string> fixed =
                        applyWrongLayoutPunctuationFix(printable->character, i + 1 == inputs.size())) {
                    printable->character = std::move(*fixed);
                }
            }
        }
        replayingBeforeLaterKeys_ = std::any_of(inputs.begin() + static_cast<std::ptrdiff_t>(i) + 1, inputs.end(), isKey);
        handleSessionOutputs(session_.transition(input));
        replayingBeforeLaterKeys_ = false;
        updateSameWordGuard(input);
        if (sessionIsWaiting()) {
            // A replayed word started a new correction: the rest waits for its acknowledgement.
            pendingInputs_.insert(pendingInputs_.end(), std::make_move_iterator(inputs.begin() + i + 1),
                                  std::make_move_iterator(inputs.end()));
            return;
        }
    }
}

void CorrectionOrchestrator::performPendingLayoutSwitchIfDue() {
    const std::optional<PendingLayoutSwitch> pending = std::exchange(pendingLayoutSwitch_, std::nullopt);
    if (pending && collaborators_.clock.now() <= pending->deadline &&
        std::holds_alternative<TypingSession::State::Idle>(session_.state.value)) {
        collaborators_.inputSources.selectUnlessTypedOn(pending->direction);
    }
}

std::optional<std::string> CorrectionOrchestrator::applyWrongLayoutPunctuationFix(std::string_view character,
                                                                                  bool isLast) {
    const std::optional<RecentLayoutCorrectionForPunctuationFix> recent =
        std::exchange(recentLayoutCorrectionForPunctuationFix_, std::nullopt);
    if (!recent || collaborators_.clock.now().timeIntervalSince(recent->createdAt) > kPunctuationFixWindow ||
        collaborators_.appRules.frontmostBundleID() != recent->bundleID || !isLast) {
        return std::nullopt;
    }
    // On the US layout "?" is the key that gives "," in the Russian one: after a correction into Russian
    // with the English source still selected, the user meant the comma.
    if (recent->direction != LayoutDirection::enToRu ||
        collaborators_.inputSources.currentLanguage() != InputSourceLanguage::english || character != "?") {
        return std::nullopt;
    }
    if (!collaborators_.replacer.replaceLastCharacter(",")) {
        return std::nullopt;
    }
    logger_.info("wrong-layout punctuation fix {} → {}", logPublic("?"), logPublic(","));
    return ",";
}

}  // namespace orv
