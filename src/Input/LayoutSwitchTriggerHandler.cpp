#include "Input/LayoutSwitchTriggerHandler.hpp"

#include "Engine/KnownWord.hpp"

#include <utility>

namespace orv {
namespace {

bool isShift(LayoutSwitchTrigger trigger) {
    return trigger == LayoutSwitchTrigger::leftShift || trigger == LayoutSwitchTrigger::rightShift;
}

}  // namespace

using LayoutSwitchPolicy::Decision;

LayoutSwitchTriggerHandler::LayoutSwitchTriggerHandler(Log logger, const SettingsProviding& settings,
                                                       const ClockProtocol& clock, MainQueue& mainQueue,
                                                       const PointerSettings& pointerSettings)
    : tapSequence_(ModifierTapSequenceDetector::defaultWindow(pointerSettings)),
      logger_(std::move(logger)),
      settings_(settings),
      clock_(clock),
      mainQueue_(mainQueue),
      pointerSettings_(pointerSettings) {}

void LayoutSwitchTriggerHandler::handle(LayoutSwitchTrigger pressed) {
    handle(pressed, clock_.now());
}

void LayoutSwitchTriggerHandler::handle(LayoutSwitchTrigger pressed, Date releasedAt) {
    const LayoutSwitchTrigger configured = settings_.layoutSwitchTrigger();
    if (configured == LayoutSwitchTrigger::off) {
        return;
    }
    // With a Shift key configured, either Shift key counts as it.
    if (pressed != configured && !(isShift(pressed) && isShift(configured))) {
        return;
    }
    const auto tap = tapSequence_.registerTap(configured, releasedAt);
    if (tap == ModifierTapSequenceDetector::Tap::singleTap) {
        doubleTapDowngradedToToggle_ = false;
    }
    const Decision decision = LayoutSwitchPolicy::decision(configured, configured, tap);
    if (!LayoutSwitchPolicy::isAction(decision)) {
        perform(decision);
        return;
    }
    mainQueue_.async([this, alive = std::weak_ptr(liveness_), decision] {
        if (alive.lock()) {
            perform(decision);
        }
    });
}

void LayoutSwitchTriggerHandler::perform(Decision decision) {
    if (LayoutSwitchPolicy::needsCandidate(decision)) {
        cancelPendingFeedback();
    }
    switch (decision) {
        case Decision::ignore: logger_.info("layout switch ignored modifier tap"); return;
        case Decision::toggleLanguage: toggleLanguage(); return;
        case Decision::fixLastWordAndLearn: fixLastWordAndLearn(); return;
        case Decision::undoLastCorrectionAndBlock: undoLastCorrectionAndBlock(); return;
    }
}

void LayoutSwitchTriggerHandler::toggleLanguageNow() {
    cancelPendingFeedback();
    bufferedCandidate_.reset();
    if (delegate_) {
        delegate_->toggleInputSource();
        delegate_->showLayoutSwitchFeedback();
    }
}

void LayoutSwitchTriggerHandler::resetTapSequence() {
    tapSequence_.reset();
    doubleTapDowngradedToToggle_ = false;
}

void LayoutSwitchTriggerHandler::toggleLanguage() {
    if (delegate_) {
        bufferedCandidate_ = LayoutSwitchPolicy::bufferedCandidate(delegate_->textBuffer(), clock_.now());
        delegate_->toggleInputSource();
    }
    scheduleFeedback();
}

void LayoutSwitchTriggerHandler::fixLastWordAndLearn() {
    if (delegate_) {
        const TimeInterval maxAge = ModifierTapSequenceDetector::defaultWindow(pointerSettings_);
        const auto candidate =
            LayoutSwitchPolicy::resolveCandidate(delegate_->textBuffer(), bufferedCandidate_, clock_.now(), maxAge);
        if (candidate) {
            // A real word needs no fix: the user only wanted the other language back.
            if (isKnownWordIgnoringAffixes(candidate->originalWord)) {
                logger_.info("double tap downgraded to second toggle (real-word candidate)");
                doubleTapDowngradedToToggle_ = true;
                toggleLanguage();
            } else {
                doubleTapDowngradedToToggle_ = false;
                delegate_->fixLastWordFromTap();
            }
            return;
        }
        if (delegate_->revertRecentAutoCorrection()) {
            doubleTapDowngradedToToggle_ = false;
            logger_.info("double tap reverted recent auto-correction");
            return;
        }
    }
    logger_.info("double tap downgraded to second toggle (no fixable candidate)");
    doubleTapDowngradedToToggle_ = true;
    toggleLanguage();
}

void LayoutSwitchTriggerHandler::undoLastCorrectionAndBlock() {
    if (doubleTapDowngradedToToggle_) {
        logger_.info("triple tap downgraded to third toggle (double tap was a toggle, not a fix)");
        toggleLanguage();
        return;
    }
    bufferedCandidate_.reset();
    if (delegate_) {
        delegate_->undoLastCorrectionAndBlock();
    }
}

void LayoutSwitchTriggerHandler::scheduleFeedback() {
    cancelPendingFeedback();
    pendingFeedback_ = mainQueue_.asyncAfter(kFeedbackDelay, [this, alive = std::weak_ptr(liveness_)] {
        if (!alive.lock()) {
            return;
        }
        pendingFeedback_.reset();
        if (delegate_) {
            delegate_->showLayoutSwitchFeedback();
        }
    });
}

void LayoutSwitchTriggerHandler::cancelPendingFeedback() {
    if (pendingFeedback_) {
        pendingFeedback_->cancel();
        pendingFeedback_.reset();
    }
}

}  // namespace orv
