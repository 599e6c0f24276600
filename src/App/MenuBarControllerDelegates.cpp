#include "App/MenuBarController.hpp"

#include "Notice/MicroFeedbackPayload.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"

namespace orv {

// Correction engine.

void MenuBarController::discardPendingLayoutSwitchCandidate() {
    layoutSwitchHandler_.dropBufferedCandidate();
}

void MenuBarController::publishDiagnostic(const CorrectionDiagnostic& diagnostic) {
    lastCorrectionDiagnostic.set(diagnostic);
}

void MenuBarController::recordTypingActivity(std::int64_t characters, double activeSeconds) {
    stores_.statistics.recordTypingActivity(characters, activeSeconds);
    publishImpactSnapshot();
}

void MenuBarController::recordOutcome(ReplacementOutcome outcome) {
    lastOutcome.set(outcome);
    if (outcome == ReplacementOutcome::replaced || outcome == ReplacementOutcome::unverified) {
        buffer_.removeAll();
    }
}

void MenuBarController::recordCorrection(const std::string& original, const std::string& replacement) {
    stores_.statistics.recordAutomaticCorrection(original, replacement, frontmostBundleID(),
                                                 platform_.frontmostApplication.localizedName(),
                                                 stores_.settings.autoMode());
    publishImpactSnapshot();
    views_.notices.show(MicroFeedbackPayload::autoCorrected(original, replacement));
}

void MenuBarController::publishReversibleCorrection(const CorrectionSnapshot& snapshot) {
    lastReversibleCorrection.set(snapshot);
}

void MenuBarController::withdrawAutomaticCorrection() {
    stores_.statistics.withdrawAutomaticCorrection();
    publishImpactSnapshot();
}

// Manual fixes.

void MenuBarController::publishOutcome(ReplacementOutcome outcome) {
    lastOutcome.set(outcome);
}

std::optional<LayoutSwitchPolicy::BufferedCandidate> MenuBarController::bufferedCandidate() const {
    return layoutSwitchHandler_.bufferedCandidate();
}

void MenuBarController::clearReversibleCorrection() {
    lastReversibleCorrection.set(std::nullopt);
}

void MenuBarController::discardBufferedCandidate() {
    layoutSwitchHandler_.dropBufferedCandidate();
}

void MenuBarController::recordManualCorrection(std::string_view original, std::string_view replacement) {
    // The word may be part of a password nobody could recognise as one.
    if (!appRules_.arePasswordFieldsRecognised()) {
        return;
    }
    stores_.statistics.recordCorrection(CorrectionKind::manual, original, replacement, frontmostBundleID(),
                                        platform_.frontmostApplication.localizedName(), std::nullopt);
    publishImpactSnapshot();
}

void MenuBarController::setReversibleCorrection(const CorrectionSnapshot& snapshot) {
    lastReversibleCorrection.set(snapshot);
}

std::optional<CorrectionSnapshot> MenuBarController::reversibleCorrection() const {
    return lastReversibleCorrection.get();
}

void MenuBarController::show(const MicroFeedbackPayload& payload) {
    views_.notices.show(payload);
}

Task<void> MenuBarController::fixLastWord(bool backup) {
    co_await manualFixService_.fixLastWord(backup);
}

Task<void> MenuBarController::fixSelection() {
    co_await manualFixService_.fixSelection();
}

Task<void> MenuBarController::undoLastCorrection(bool sourceWide) {
    co_await manualFixService_.undoLast(sourceWide);
}

void MenuBarController::runCommand(Task<void> command) {
    startTask(platform_.mainQueue, std::move(command));
}

// Modifier taps.

void MenuBarController::toggleInputSource() {
    inputSources_.toggle();
    correctionOrchestrator_.resetContext(TypingSession::ContextResetReason::inputSourceChanged);
}

void MenuBarController::fixLastWordFromTap() {
    runCommand(fixLastWord(true));
}

bool MenuBarController::revertRecentAutoCorrection() {
    const std::optional<CorrectionSnapshot>& snapshot = lastReversibleCorrection.get();
    if (!snapshot || snapshot->bundleID != frontmostBundleID()) {
        return false;
    }
    if (platform_.clock.now().timeIntervalSince(snapshot->createdAt) > kRevertWindow) {
        return false;
    }
    runCommand(undoLastCorrection(false));
    return true;
}

void MenuBarController::undoLastCorrectionAndBlock() {
    runCommand(undoLastCorrection(true));
}

void MenuBarController::showLayoutSwitchFeedback() {
    views_.notices.show(MicroFeedbackPayload::languageSwitched());
}

// Layout defaults, hotkeys.

void MenuBarController::appLayoutDefaultsDidChange(AppLayoutDefaultsCoordinator&) {
    publishImpactSnapshot();
}

void MenuBarController::hotkeyRegistrationDidChange(const HotkeyManager::RegistrationErrors& errors) {
    hotkeyRegistrationErrors.set(errors);
}

void MenuBarController::fixLastWordFromHotkey() {
    runCommand(fixLastWord(false));
}

void MenuBarController::fixSelectionFromHotkey() {
    runCommand(fixSelection());
}

void MenuBarController::undoLastCorrectionFromHotkey() {
    runCommand(undoLastCorrection(false));
}

void MenuBarController::toggleClipboardHistoryFromHotkey() {
    toggleClipboardHistoryPanel();
}

// The stored chord is what the user pressed to get here; the application copies and pastes on the system's own.
void MenuBarController::systemCopyFromHotkey() {
    shortcutPoster_.perform(SystemEditingCommand::copy, hotkeySettingKey(HotkeyAction::systemCopy).builtIn);
}

void MenuBarController::systemPasteFromHotkey() {
    shortcutPoster_.perform(SystemEditingCommand::paste, hotkeySettingKey(HotkeyAction::systemPaste).builtIn);
}

// Statistics.

void MenuBarController::publishImpactSnapshot() {
    impactSnapshot.invalidate();
}

void MenuBarController::clearStatistics() {
    // Typing not yet handed over would otherwise land in the fresh statistics at the next flush.
    correctionOrchestrator_.flushTypingActivity();
    stores_.statistics.reset();
    impactSnapshot.set(stores_.statistics.impactSnapshot());
}

std::optional<std::string> MenuBarController::frontmostBundleID() const {
    return appRules_.frontmostBundleID();
}

}  // namespace orv
