#include "App/MenuBarController.hpp"

namespace orv {

void MenuBarController::start() {
    hasStarted_ = true;
    lastKeyboardEventTapRequired_ = stores_.settings.keyboardEventTapRequired();
    applyMonitorState(lastKeyboardEventTapRequired_, false);
    logger_.info("start enabled={}", logPublic(stores_.settings.isEnabled()));
    logger_.info("start eventTapRequired={}", logPublic(lastKeyboardEventTapRequired_));
    logger_.info("start permissionsNeeded={}", logPublic(permissionsNeeded.get()));
    logger_.info("start monitorRunning={}", logPublic(isMonitorRunning.get()));
    startOrStopClipboardHistory();
    // Pictures kept from earlier runs get their text now, in the background.
    clipboardHistory_->scheduleMissingTextRecognition();
    hotkeyConfiguration_.apply();
}

void MenuBarController::stop() {
    hasStarted_ = false;
    correctionOrchestrator_.resetContext(TypingSession::ContextResetReason::frontAppChanged);
    layoutSwitchHandler_.dropBufferedCandidate();
    permissionsWatcher_.stop();
    monitor_.stop();
    clipboardHistory_->stop();
    hotkeyManager_.unregisterAll();
    isMonitorRunning.set(false);
}

bool MenuBarController::applyMonitorState(bool required, bool announce) {
    if (!hasStarted_) {
        return false;
    }
    const bool permissionMissing = permissionsWatcher_.refresh();
    if (!required) {
        permissionsWatcher_.stop();
        monitor_.stop();
        isMonitorRunning.set(false);
        return false;
    }
    permissionsWatcher_.start();
    if (permissionMissing) {
        if (announce) {
            platform_.notifications.post(std::string(kTypingPermissionsRequiredNotification));
        }
        return true;
    }
    if (!isMonitorRunning.get()) {
        isMonitorRunning.set(monitor_.start());
    }
    return false;
}

void MenuBarController::setEnabled(bool enabled, bool announce) {
    stores_.settings.setIsEnabled(enabled);
    if (!enabled) {
        correctionOrchestrator_.setEnabled(false);
        layoutSwitchHandler_.dropBufferedCandidate();
        announce = false;
    }
    lastKeyboardEventTapRequired_ = stores_.settings.keyboardEventTapRequired();
    applyMonitorState(lastKeyboardEventTapRequired_, announce);
    hotkeyConfiguration_.apply();
    logger_.info("setEnabled {}", logPublic(enabled));
    logger_.info("setEnabled eventTapRequired={}", logPublic(lastKeyboardEventTapRequired_));
    logger_.info("setEnabled monitorRunning={}", logPublic(isMonitorRunning.get()));
}

bool MenuBarController::ensureMonitorRunning() {
    if (isMonitorRunning.get()) {
        return true;
    }
    // Denied is worth a try: a tap the system creates proves both permissions.
    if (!stores_.settings.keyboardEventTapRequired() || accessibilityStatus.get() == PermissionStatus::notDetermined ||
        inputMonitoringStatus.get() == PermissionStatus::notDetermined) {
        return false;
    }
    isMonitorRunning.set(monitor_.start());
    if (!isMonitorRunning.get()) {
        return false;
    }
    if (accessibilityStatus.get() != PermissionStatus::granted) {
        accessibilityStatus.set(PermissionStatus::granted);
    }
    if (inputMonitoringStatus.get() != PermissionStatus::granted) {
        inputMonitoringStatus.set(PermissionStatus::granted);
    }
    if (permissionsNeeded.get()) {
        permissionsNeeded.set(false);
    }
    return true;
}

void MenuBarController::resetSettingsToDefaults() {
    stores_.settings.resetToDefaults(stores_.layoutDefaults, stores_.learnedCorrections, stores_.userTerms,
                                     stores_.negativeCorrections, stores_.appProfiles);
    lastClipboardHistoryEnabled_ = stores_.settings.clipboardHistoryEnabled();
    if (hasStarted_) {
        startOrStopClipboardHistory();
    }
    setEnabled(stores_.settings.isEnabled(), true);
}

void MenuBarController::observeSettings() {
    lastClipboardHistoryEnabled_ = stores_.settings.clipboardHistoryEnabled();
    lastClipboardHistoryLimits_ = clipboardHistoryLimits();
    lastKeyboardEventTapRequired_ = stores_.settings.keyboardEventTapRequired();
    // Told before the new value is stored, so the change is read on a later turn.
    settingsObserver_ = stores_.settings.subscribe([this, alive = std::weak_ptr(liveness_)] {
        platform_.mainQueue.async([this, alive] {
            if (alive.lock()) {
                settingsDidChange();
            }
        });
    });
}

void MenuBarController::settingsDidChange() {
    const bool clipboardHistoryEnabled = stores_.settings.clipboardHistoryEnabled();
    if (clipboardHistoryEnabled != lastClipboardHistoryEnabled_) {
        lastClipboardHistoryEnabled_ = clipboardHistoryEnabled;
        if (hasStarted_) {
            startOrStopClipboardHistory();
        }
    }
    if (const auto limits = clipboardHistoryLimits(); limits != lastClipboardHistoryLimits_) {
        lastClipboardHistoryLimits_ = limits;
        clipboardHistory_->enforceLimits();
    }
    const bool tapRequired = stores_.settings.keyboardEventTapRequired();
    if (tapRequired != lastKeyboardEventTapRequired_) {
        lastKeyboardEventTapRequired_ = tapRequired;
        // A tap wanted anew asks for the missing permissions; one no longer wanted goes silently.
        applyMonitorState(tapRequired, tapRequired);
    }
}

void MenuBarController::startOrStopClipboardHistory() {
    if (stores_.settings.clipboardHistoryEnabled()) {
        clipboardHistory_->start();
    } else {
        clipboardHistory_->stop();
    }
}

std::pair<std::int64_t, std::int64_t> MenuBarController::clipboardHistoryLimits() const {
    return {stores_.settings.clipboardHistoryRetentionDays(), stores_.settings.clipboardHistoryMaxItems()};
}

void MenuBarController::permissionsDidChange(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                                             bool needsAttention) {
    if (accessibilityStatus.get() != accessibility) {
        accessibilityStatus.set(accessibility);
    }
    if (inputMonitoringStatus.get() != inputMonitoring) {
        inputMonitoringStatus.set(inputMonitoring);
    }
    if (permissionsNeeded.get() != needsAttention) {
        permissionsNeeded.set(needsAttention);
    }
    if (!needsAttention && !isMonitorRunning.get() && stores_.settings.keyboardEventTapRequired()) {
        isMonitorRunning.set(monitor_.start());
        logger_.info("permission retry monitorRunning={}", logPublic(isMonitorRunning.get()));
    }
}

}  // namespace orv
