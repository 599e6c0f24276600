#include "Input/InputSourceSwitcher.hpp"

#include "Support/AppIdentity.hpp"

#include <string>

namespace orv {

InputSourceSwitcher::InputSourceSwitcher(InputSources& inputSources, Scheduler& scheduler, const ClockProtocol& clock,
                                         InputSourceChangeSuppression& changeSuppression)
    : logger_(std::string(kBundleIdentifier), "input-source"),
      inputSources_(inputSources),
      scheduler_(scheduler),
      clock_(clock),
      changeSuppression_(changeSuppression) {}

InputSourceSwitcher::~InputSourceSwitcher() {
    cancelPendingVerification();
}

void InputSourceSwitcher::select(LayoutDirection direction) {
    cancelPendingVerification();
    if (direction == LayoutDirection::automatic) {
        return;
    }
    const InputSourceLanguage target =
        direction == LayoutDirection::enToRu ? InputSourceLanguage::russian : InputSourceLanguage::english;
    if (performSelection(target)) {
        logger_.info("selected input source target={}", logPublic(toString(target)));
        scheduleVerification(target);
    } else {
        logger_.error("failed to select input source target={}", logPublic(toString(target)));
    }
}

void InputSourceSwitcher::toggle() {
    cancelPendingVerification();
    // An unknown current language goes to English.
    const InputSourceLanguage target =
        currentLanguage() == InputSourceLanguage::english ? InputSourceLanguage::russian : InputSourceLanguage::english;
    if (performSelection(target)) {
        logger_.info("toggled input source to={}", logPublic(toString(target)));
        scheduleVerification(target);
    } else {
        logger_.error("failed to toggle input source target={}", logPublic(toString(target)));
    }
}

std::optional<InputSourceLanguage> InputSourceSwitcher::currentLanguage() const {
    const std::optional<KeyboardInputSource> selected = inputSources_.selectedKeyboardSource();
    return selected ? language(*selected) : std::nullopt;
}

void InputSourceSwitcher::cancelPendingVerification() {
    ++selectionGeneration_;
    if (pendingVerification_) {
        pendingVerification_->cancel();
        pendingVerification_.reset();
    }
}

bool InputSourceSwitcher::performSelection(InputSourceLanguage target) {
    if (currentLanguage() == target) {
        return true;
    }
    const std::optional<KeyboardInputSource> source = inputSource(target, inputSources_.enabledKeyboardSources());
    if (!source || !inputSources_.select(source->identifier)) {
        return false;
    }
    // The system's notification comes later, on the main queue, so recording now is in time.
    changeSuppression_.expect(target, clock_.now());
    return true;
}

void InputSourceSwitcher::scheduleVerification(InputSourceLanguage target) {
    const std::uint64_t generation = selectionGeneration_;
    pendingVerification_ =
        scheduler_.schedule(kVerificationDelay, [this, alive = std::weak_ptr(liveness_), target, generation] {
            if (alive.lock()) {
                verifySelection(target, generation);
            }
        });
}

void InputSourceSwitcher::verifySelection(InputSourceLanguage target, std::uint64_t generation) {
    if (generation != selectionGeneration_) {
        return;
    }
    pendingVerification_.reset();
    if (currentLanguage() == target) {
        return;
    }
    // One retry only: a switch that does not take twice is left to the user.
    if (performSelection(target)) {
        logger_.info("re-selected input source after unconfirmed switch target={}", logPublic(toString(target)));
    } else {
        logger_.error("input source still not target={} after retry", logPublic(toString(target)));
    }
}

}  // namespace orv
