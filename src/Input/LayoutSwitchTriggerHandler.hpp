#pragma once

#include "Engine/TextBuffer.hpp"
#include "Input/LayoutSwitchPolicy.hpp"
#include "Input/ModifierTapSequenceDetector.hpp"
#include "Platform/PointerSettings.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"

#include <memory>
#include <optional>

namespace orv {

// Turns taps of the configured modifier key into gestures: one tap switches the language and remembers the
// word just typed, two fix that word, three undo the last correction and block it. When there is nothing
// sensible to fix, the double tap switches back instead, and the triple tap after it switches once more.
// Main thread only.
class LayoutSwitchTriggerHandler {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual const TextBuffer& textBuffer() const = 0;
        // Switches to the other language and makes the engine forget the current word.
        virtual void toggleInputSource() = 0;
        // Fixes the last word and learns the pair, asynchronously.
        virtual void fixLastWordFromTap() = 0;
        // True when a recent automatic correction exists and its undo has been started.
        virtual bool revertRecentAutoCorrection() = 0;
        // Undoes the last correction and blocks it from coming back, asynchronously.
        virtual void undoLastCorrectionAndBlock() = 0;
        virtual void showLayoutSwitchFeedback() = 0;
    };

    // Long enough for a second tap to call the notice off before it shows.
    static constexpr TimeInterval kFeedbackDelay = 0.35;

    // The logger is the controller's, of category "runtime". The double-click window is read from the
    // pointer settings once, here.
    LayoutSwitchTriggerHandler(Log logger, const SettingsProviding& settings, const ClockProtocol& clock,
                               MainQueue& mainQueue, const PointerSettings& pointerSettings);
    LayoutSwitchTriggerHandler(const LayoutSwitchTriggerHandler&) = delete;
    LayoutSwitchTriggerHandler& operator=(const LayoutSwitchTriggerHandler&) = delete;

    // Not owned; the owner outlives the handler or clears the delegate first.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // One isolated tap reported by the keyboard tap, seen as it happens. The decision runs on the next turn of
    // the main queue, so that the tap's callback returns before anything switches.
    void handle(LayoutSwitchTrigger pressed);
    // The same for a tap released at that time: a tap read late still counts from when the user made it.
    void handle(LayoutSwitchTrigger pressed, Date releasedAt);
    void perform(LayoutSwitchPolicy::Decision decision);
    // The menu command: switches at once and shows the notice at once.
    void toggleLanguageNow();
    // Typing between taps: the next tap starts a new sequence, and a triple tap is an undo again.
    void resetTapSequence();
    // The context changed: the notice of a tap before it would describe what no longer holds.
    void cancelPendingFeedback();
    // Correction stopped or was turned off: the remembered word must not be fixed later.
    void dropBufferedCandidate() { bufferedCandidate_.reset(); }

    const std::optional<LayoutSwitchPolicy::BufferedCandidate>& bufferedCandidate() const { return bufferedCandidate_; }

private:
    void toggleLanguage();
    void fixLastWordAndLearn();
    void undoLastCorrectionAndBlock();
    void scheduleFeedback();

    Delegate* delegate_ = nullptr;
    ModifierTapSequenceDetector tapSequence_;
    std::optional<LayoutSwitchPolicy::BufferedCandidate> bufferedCandidate_;
    std::shared_ptr<DispatchWorkItem> pendingFeedback_;
    const Log logger_;
    const SettingsProviding& settings_;
    const ClockProtocol& clock_;
    MainQueue& mainQueue_;
    const PointerSettings& pointerSettings_;
    // The last double tap only switched the language back, so a triple tap after it switches again.
    bool doubleTapDowngradedToToggle_ = false;
    // Work queued for later finds this expired once the handler is gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
