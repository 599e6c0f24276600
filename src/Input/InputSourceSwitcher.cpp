#include "Input/InputSourceSwitcher.hpp"

#include "Support/AppIdentity.hpp"

#include <string>

namespace orv {
namespace {

InputSourceLanguage targetOf(LayoutDirection direction) {
    return direction == LayoutDirection::enToRu ? InputSourceLanguage::russian : InputSourceLanguage::english;
}

}  // namespace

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
    const InputSourceLanguage target = targetOf(direction);
    if (performSelection(target, Order::any)) {
        logger_.info("selected input source target={}", logPublic(toString(target)));
        scheduleVerification(target, Order::any);
    } else {
        logger_.error("failed to select input source target={}", logPublic(toString(target)));
    }
}

bool InputSourceSwitcher::selectUnlessTypedOn(LayoutDirection direction) {
    cancelPendingVerification();
    if (direction == LayoutDirection::automatic) {
        return true;
    }
    const InputSourceLanguage target = targetOf(direction);
    if (!performSelection(target, Order::unlessTypedOn)) {
        logger_.info("input source not selected, the user typed on or it failed target={}",
                     logPublic(toString(target)));
        return false;
    }
    logger_.info("selected input source target={}", logPublic(toString(target)));
    scheduleVerification(target, Order::unlessTypedOn);
    return true;
}

void InputSourceSwitcher::toggle() {
    cancelPendingVerification();
    // An unknown current language goes to English.
    const InputSourceLanguage target =
        currentLanguage() == InputSourceLanguage::english ? InputSourceLanguage::russian : InputSourceLanguage::english;
    if (performSelection(target, Order::any)) {
        logger_.info("toggled input source to={}", logPublic(toString(target)));
        scheduleVerification(target, Order::any);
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

bool InputSourceSwitcher::performSelection(InputSourceLanguage target, Order order) {
    if (currentLanguage() == target) {
        return true;
    }
    const std::optional<KeyboardInputSource> source = inputSource(target, inputSources_.enabledKeyboardSources());
    if (!source || !(order == Order::unlessTypedOn ? inputSources_.selectUnlessTypedOn(source->identifier)
                                                   : inputSources_.select(source->identifier))) {
        return false;
    }
    // The system's notification comes later, on the main queue, so recording now is in time.
    changeSuppression_.expect(target, clock_.now());
    return true;
}

void InputSourceSwitcher::scheduleVerification(InputSourceLanguage target, Order order) {
    const std::uint64_t generation = selectionGeneration_;
    pendingVerification_ =
        scheduler_.schedule(kVerificationDelay, [this, alive = std::weak_ptr(liveness_), target, order, generation] {
            if (alive.lock()) {
                verifySelection(target, order, generation);
            }
        });
}

void InputSourceSwitcher::verifySelection(InputSourceLanguage target, Order order, std::uint64_t generation) {
    if (generation != selectionGeneration_) {
        return;
    }
    pendingVerification_.reset();
    if (currentLanguage() == target) {
        return;
    }
    // One retry only: a switch that does not take twice is left to the user.
    if (performSelection(target, order)) {
        logger_.info("re-selected input source after unconfirmed switch target={}", logPublic(toString(target)));
    } else {
        logger_.error("input source still not target={} after retry", logPublic(toString(target)));
    }
}

}  // namespace orv
