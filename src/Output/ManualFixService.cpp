#include "Output/ManualFixService.hpp"

#include "Detection/TextRunConversion.hpp"
#include "Input/ModifierTapSequenceDetector.hpp"
#include "Output/ManualFixNotices.hpp"
#include "Output/ManualFixRules.hpp"

#include <utility>

namespace orv {

ManualFixService::ManualFixService(Log logger, Collaborators collaborators)
    : logger_(std::move(logger)), collaborators_(collaborators) {}

Task<void> ManualFixService::fixLastWord(bool backup) {
    co_await runInOrder([this, backup] { return fixLastWordSteps(backup); });
}

Task<void> ManualFixService::fixSelection() {
    co_await runInOrder([this] { return fixSelectionSteps(); });
}

Task<void> ManualFixService::undoLast(bool sourceWide) {
    co_await runInOrder([this, sourceWide] { return undoLastSteps(sourceWide); });
}

Task<void> ManualFixService::runInOrder(Command command) {
    Turn predecessor = std::exchange(lastOperation_, std::make_shared<Completion<bool>>());
    Completion<bool> finished;
    auto finishedArrives = finished.value();
    // A task of its own, so that the commands queued behind it go on even when its caller stops waiting.
    startTask(collaborators_.mainQueue,
              runTurn(alive_, std::move(predecessor), lastOperation_, std::move(command), std::move(finished)));
    co_await finishedArrives;
}

Task<void> ManualFixService::runTurn(std::weak_ptr<const bool> alive, Turn predecessor, Turn done, Command command,
                                     Completion<bool> finished) {
    if (predecessor) {
        co_await predecessor->value();
    }
    if (alive.lock()) {
        co_await command();
    }
    finished.complete(true);
    done->complete(true);
}

std::optional<LayoutSwitchPolicy::BufferedCandidate> ManualFixService::chooseWord(bool backup, Date now) const {
    std::optional<LayoutSwitchPolicy::BufferedCandidate> remembered;
    if (backup && delegate_) {
        remembered = delegate_->bufferedCandidate();
    }
    const TimeInterval maxAge = ModifierTapSequenceDetector::defaultWindow(collaborators_.pointerSettings);
    return LayoutSwitchPolicy::resolveCandidate(collaborators_.buffer, remembered, now, maxAge);
}

Task<ReplacementResult> ManualFixService::replaceWord(LayoutSwitchPolicy::BufferedCandidate candidate) {
    std::string converted = LayoutConverter::convertText(candidate.originalWord, LayoutDirection::automatic);
    if (converted == candidate.originalWord) {
        ReplacementResult nothing;
        nothing.outcome = ReplacementOutcome::nothingToReplace;
        co_return nothing;
    }
    const LayoutDirection direction =
        LayoutConverter::resolveDirection(LayoutDirection::automatic, candidate.originalWord);
    co_return co_await collaborators_.replacer.replaceTypedWord(std::move(candidate.originalWord), std::move(converted),
                                                                direction, std::move(candidate.boundaryChar), true);
}

Task<void> ManualFixService::fixLastWordSteps(bool backup) {
    if (!collaborators_.settings.isEnabled()) {
        co_return;
    }
    const std::optional<std::string> bundleID = collaborators_.appRules.frontmostBundleID();
    auto candidate = chooseWord(backup, collaborators_.clock.now());
    ReplacementResult result;
    if (candidate) {
        result = co_await replaceWord(std::move(*candidate));
    } else {
        // Without a word to fix, the user may have selected the text instead.
        result = co_await collaborators_.replacer.replaceSelection(LayoutDirection::automatic);
    }
    logger_.info("fixLastWord backup={} outcome={} hasCandidate={}", logPublic(backup),
                 logPublic(toString(result.outcome)), logPublic(result.originalText.has_value()));
    // The layout turns with the word, not after the bookkeeping: the user may type on as soon as the word shows.
    if (isAppliedOutcome(result.outcome) && result.conversionDirection) {
        collaborators_.inputSources.select(*result.conversionDirection);
    }
    if (backup && delegate_) {
        delegate_->discardBufferedCandidate();
    }
    publish(result.outcome);
    if (!isAppliedOutcome(result.outcome)) {
        showNotice(ManualFixNotices::nothingToFix(result));
        co_return;
    }
    const bool learn = ManualFixRules::shouldLearnFromLastWordFix({
        .learningEnabled = collaborators_.learnedReading.isLearningEnabled(),
        .backup = backup,
        .learnFromManualHotkey = collaborators_.settings.learnFromManualHotkey(),
        .outcome = result.outcome,
    });
    const Date now = collaborators_.clock.now();
    const bool hasTexts = result.originalText && result.replacementText;
    if (hasTexts && delegate_) {
        delegate_->recordManualCorrection(*result.originalText, *result.replacementText);
        if (ManualFixRules::isReversible(result)) {
            delegate_->setReversibleCorrection({
                .original = *result.originalText,
                .replacement = *result.replacementText,
                .conversionDirection = result.conversionDirection,
                .appendedBoundary = result.appendedBoundary,
                .bundleID = bundleID,
                .switchedLayout = true,
                .createdAt = now,
            });
        }
    }
    // A pair the user asked for by double tap is trusted at once.
    if (learn && hasTexts) {
        collaborators_.learnedWriting.record(*result.originalText, *result.replacementText, now, backup);
    }
    showFixNotice(result, "Remembered", "Fixed");
    collaborators_.buffer.removeAll();
}

Task<void> ManualFixService::fixSelectionSteps() {
    if (!collaborators_.settings.isEnabled()) {
        co_return;
    }
    const std::optional<std::string> bundleID = collaborators_.appRules.frontmostBundleID();
    const ReplacementResult result = co_await collaborators_.replacer.replaceSelection(LayoutDirection::automatic);
    const bool replaced =
        result.outcome == ReplacementOutcome::replaced && result.originalText && result.replacementText;
    if (replaced && result.conversionDirection) {
        collaborators_.inputSources.select(*result.conversionDirection);
    }
    publish(result.outcome);
    if (result.outcome == ReplacementOutcome::unverified) {
        showNotice(MicroFeedbackPayload::sent("Fix sent", result.originalText, result.replacementText));
        co_return;
    }
    if (!replaced) {
        showNotice(ManualFixNotices::nothingToFix(result));
        co_return;
    }
    if (delegate_) {
        delegate_->recordManualCorrection(*result.originalText, *result.replacementText);
    }
    if (collaborators_.settings.learnFromManualHotkey() && collaborators_.learnedReading.isLearningEnabled()) {
        collaborators_.learnedWriting.record(*result.originalText, *result.replacementText, collaborators_.clock.now(),
                                             false);
    }
    showFixNotice(result, "Remembered selection", "Fixed selection");
    if (delegate_ && ManualFixRules::isReversible(result)) {
        delegate_->setReversibleCorrection({
            .original = *result.originalText,
            .replacement = *result.replacementText,
            .conversionDirection = result.conversionDirection,
            .appendedBoundary = std::nullopt,
            .bundleID = bundleID,
            .switchedLayout = result.conversionDirection.has_value(),
            .createdAt = collaborators_.clock.now(),
        });
    }
}

Task<void> ManualFixService::undoLastSteps(bool sourceWide) {
    if (!collaborators_.settings.isEnabled()) {
        co_return;
    }
    const std::optional<CorrectionSnapshot> snapshot =
        delegate_ ? delegate_->reversibleCorrection() : std::optional<CorrectionSnapshot>();
    if (!snapshot) {
        logger_.info("undoLast no reversible snapshot -> nothingToUndo");
        showNotice(MicroFeedbackPayload::nothingToUndo());
        co_return;
    }
    if (!ManualFixRules::isUndoUsable(*snapshot, collaborators_.appRules.frontmostBundleID(),
                                      collaborators_.clock.now())) {
        logger_.info("undoLast snapshot stale/cross-app -> nothingToUndo");
        if (delegate_) {
            delegate_->clearReversibleCorrection();
        }
        showNotice(MicroFeedbackPayload::nothingToUndo());
        co_return;
    }
    const ReplacementResult result = co_await collaborators_.replacer.replaceTypedWord(
        snapshot->replacement, snapshot->original, std::nullopt, snapshot->appendedBoundary, true);
    logger_.info("undoLast sourceWide={} outcome={}", logPublic(sourceWide), logPublic(toString(result.outcome)));
    publish(result.outcome);
    // Asking for the undo is the user's rejection of the correction, whether or not the application took the
    // text back.
    const NegativeCorrectionMode mode =
        sourceWide ? NegativeCorrectionMode::sourceWide : NegativeCorrectionMode::pairOnly;
    collaborators_.negativeCorrections.record(snapshot->original, snapshot->replacement, mode,
                                              collaborators_.clock.now());
    collaborators_.learnedWriting.weaken(snapshot->original, snapshot->replacement);
    if (!isAppliedOutcome(result.outcome)) {
        // The correction stays, so that the undo can be tried again.
        showNotice(ManualFixNotices::undoFailed(result.outcome));
        co_return;
    }
    const auto direction = snapshot->conversionDirection;
    if (snapshot->switchedLayout && direction && *direction != LayoutDirection::automatic) {
        // Back to the language the word was typed in.
        collaborators_.inputSources.select(*direction == LayoutDirection::enToRu ? LayoutDirection::ruToEn
                                                                                 : LayoutDirection::enToRu);
    }
    if (delegate_) {
        delegate_->clearReversibleCorrection();
    }
    collaborators_.buffer.removeAll();
    showNotice(MicroFeedbackPayload::undone(snapshot->original, snapshot->replacement, collaborators_.texts));
}

void ManualFixService::publish(ReplacementOutcome outcome) {
    if (delegate_) {
        delegate_->publishOutcome(outcome);
    }
}

// Notices go out through the controller's presenter, so none is shown once the controller is gone.
void ManualFixService::showNotice(const MicroFeedbackPayload& payload) {
    if (delegate_) {
        collaborators_.notices.show(payload);
    }
}

void ManualFixService::showFixNotice(const ReplacementResult& result, std::string_view learnedTitle,
                                     std::string_view plainTitle) {
    if (!delegate_) {
        return;
    }
    std::optional<LearnedCorrectionEntry> learned;
    if (result.originalText && result.replacementText) {
        learned = collaborators_.learnedReading.entry(*result.originalText);
    }
    showNotice(ManualFixNotices::fixed(result, learned, {learnedTitle, plainTitle}));
}

}  // namespace orv
