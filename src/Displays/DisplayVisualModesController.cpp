#include "Displays/DisplayVisualModesController.hpp"

#include "Displays/DisplayBrightnessEngine.hpp"

namespace orv {
namespace {

constexpr double kWakeDelaySeconds = 1.0;

}  // namespace

DisplayVisualModesController::DisplayVisualModesController(Services services)
    : settings_(services.settings),
      gamma_(services.gamma),
      grayscale_(services.grayscale),
      screens_(services.screens),
      mainQueue_(services.mainQueue) {
    grayscaleAvailable.set(grayscale_.isAvailable());
    grayscaleEnabled.set(grayscaleAvailable.get() && settings_.grayscaleModeEnabled());
    displaysChanged_ = services.notifications.addObserver(kDisplaysChangedNotification, nullptr,
                                                          [this](const Notification&) { reloadLater(0); });
}

void DisplayVisualModesController::start() {
    if (!didStart_) {
        didStart_ = true;
        reload(true);
    }
}

void DisplayVisualModesController::reload(bool apply) {
    const auto stored = settings_.displayVisualModes();
    std::map<DisplayId, DisplayVisualModeSettings> modes;
    for (const DisplayScreen& screen : screens_.screens()) {
        const auto found = stored.find(displayKey(screen.id));
        const DisplayVisualModeSettings entry = found == stored.end() ? DisplayVisualModeSettings{} : found->second;
        modes[screen.id] = entry;
        if (apply) {
            applyDisplay(screen.id, entry.warmth, entry.inverted);
        }
    }
    displayModes.set(std::move(modes));
    applyGrayscale(settings_.grayscaleModeEnabled(), false);
}

DisplayVisualModeSettings DisplayVisualModesController::visualMode(DisplayId display) {
    if (const auto found = displayModes.get().find(display); found != displayModes.get().end()) {
        return found->second;
    }
    const auto stored = settings_.displayVisualModes();
    const auto found = stored.find(displayKey(display));
    return found == stored.end() ? DisplayVisualModeSettings{} : found->second;
}

void DisplayVisualModesController::setVisualMode(DisplayId display, float warmth, bool inverted) {
    const float w = clampedWarmth(warmth);
    auto stored = settings_.displayVisualModes();
    const std::string key = displayKey(display);
    if (w > 0.001F || inverted) {
        stored[key] = {w, inverted};
    } else {
        stored.erase(key);
    }
    settings_.setDisplayVisualModes(stored);
    auto modes = displayModes.get();
    modes[display] = {w, inverted};
    displayModes.set(std::move(modes));
    applyDisplay(display, w, inverted);
}

void DisplayVisualModesController::setGrayscale(bool enabled) {
    if (!grayscaleAvailable.get()) {
        grayscaleEnabled.set(false);
        settings_.setGrayscaleModeEnabled(false);
        return;
    }
    settings_.setGrayscaleModeEnabled(enabled);
    applyGrayscale(enabled, true);
}

void DisplayVisualModesController::restoreGrayscaleIfSetByApp() {
    if (grayscaleSetTrueByApp_ && grayscale_.isAvailable() && grayscale_.isEnabled()) {
        grayscale_.setEnabled(false);
    }
}

void DisplayVisualModesController::systemDidWake() {
    reloadLater(kWakeDelaySeconds);
}

std::string DisplayVisualModesController::displayKey(DisplayId display) {
    const DisplayIdentity identity = screens_.identity(display);
    if (identity.uuid) {
        return *identity.uuid;
    }
    return std::to_string(identity.vendor) + "-" + std::to_string(identity.model) + "-" +
           std::to_string(identity.serial);
}

void DisplayVisualModesController::applyDisplay(DisplayId display, float warmth, bool inverted) {
    // The brightness dim factor stays as the engine set it.
    const DisplayGammaState before = gamma_.state(display);
    gamma_.apply(display, before.dimFactor, warmth, before.inverted);
    const DisplayGammaState warmed = gamma_.state(display);
    gamma_.apply(display, warmed.dimFactor, warmed.warmth, inverted);
}

void DisplayVisualModesController::applyGrayscale(bool enabled, bool force) {
    if (!grayscale_.isAvailable()) {
        grayscaleAvailable.set(false);
        grayscaleEnabled.set(false);
        return;
    }
    grayscaleAvailable.set(true);
    if (enabled) {
        if (!grayscale_.isEnabled()) {
            grayscale_.setEnabled(true);
            grayscaleSetTrueByApp_ = true;
        }
    } else {
        // Grayscale the user turned on elsewhere is theirs, unless they switch it off here.
        if ((force || grayscaleSetTrueByApp_) && grayscale_.isEnabled()) {
            grayscale_.setEnabled(false);
        }
        grayscaleSetTrueByApp_ = false;
    }
    grayscaleEnabled.set(enabled);
}

void DisplayVisualModesController::reloadLater(double delaySeconds) {
    mainQueue_.asyncAfter(delaySeconds, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) {
            reload(true);
        }
    });
}

}  // namespace orv
