#include "App/MenuBarController.hpp"

namespace orv {

namespace {

constexpr std::int64_t kEscapeKeyCode = Hotkey::kEscapeKey;
// Shift, Control, Option and Command: Escape with any of them held is a chord, not Escape.
constexpr std::uint64_t kChordModifierFlags =
    Hotkey::kShiftFlag | Hotkey::kControlFlag | Hotkey::kOptionFlag | Hotkey::kCommandFlag;

}  // namespace

// The monitor is a member and goes with the controller, so its callbacks may hold the controller plainly.
void MenuBarController::wireMonitorCallbacks() {
    monitor_.inputSourceLanguageProvider = [this] { return inputSources_.currentLanguage(); };
    monitor_.onShortcutKeyDown = [this](std::int64_t keyCode, std::uint64_t flags) {
        return handleShortcutKeyDown(keyCode, flags);
    };
    monitor_.shouldSuppressTypingProcessing = [this] {
        return views_.clipboardPanels != nullptr && views_.clipboardPanels->isPanelKey();
    };
    monitor_.onCharacterTyped = [this](std::string_view character) { typed(character, false); };
    monitor_.onWordBoundary = [this](std::string_view character) { typed(character, true); };
    monitor_.onBackspace = [this] { backspaceTyped(); };
    monitor_.onContextChange = [this] { contextChanged(); };
    monitor_.onInputSourceChange = [this] { inputSourceChangedByUser(); };
    monitor_.onLayoutSwitchTrigger = [this](LayoutSwitchTrigger trigger, Date releasedAt) {
        // A correction still on its way waited for this key, pressed to go on typing: its keys and its layout go
        // out now, and a switch for the tap would undo them.
        if (stores_.settings.isEnabled() && !correctionOrchestrator_.isReplacementPending()) {
            layoutSwitchHandler_.handle(trigger, releasedAt);
        }
    };
}

bool MenuBarController::beforeTyping() {
    if (!stores_.settings.isEnabled()) {
        return false;
    }
    // A replacement queued before this key would now write over text that has moved on.
    replacer_.setMutationContextGeneration(replacer_.mutationContextGeneration() + 1);
    appRules_.invalidateNegativeSecureFieldCache();
    layoutSwitchHandler_.resetTapSequence();
    return true;
}

void MenuBarController::typed(std::string_view character, bool isBoundary) {
    if (!beforeTyping()) {
        return;
    }
    const AppRules::KeyReading reading(appRules_);
    buffer_.record(character, !appRules_.shouldSkipCurrentContext());
    if (isBoundary) {
        correctionOrchestrator_.handleWordBoundary(character);
    } else {
        correctionOrchestrator_.handleCharacterTyped(character);
    }
}

void MenuBarController::backspaceTyped() {
    if (!beforeTyping()) {
        return;
    }
    const AppRules::KeyReading reading(appRules_);
    buffer_.record(std::nullopt, !appRules_.shouldSkipCurrentContext());
    correctionOrchestrator_.handleBackspace();
}

void MenuBarController::contextChanged() {
    if (!stores_.settings.isEnabled()) {
        return;
    }
    replacer_.setMutationContextGeneration(replacer_.mutationContextGeneration() + 1);
    correctionOrchestrator_.resetContext(TypingSession::ContextResetReason::frontAppChanged);
    forgetTypedContext();
}

void MenuBarController::inputSourceChangedByUser() {
    if (!stores_.settings.isEnabled()) {
        return;
    }
    replacer_.setMutationContextGeneration(replacer_.mutationContextGeneration() + 1);
    inputSources_.cancelPendingVerification();
    correctionOrchestrator_.resetContext(TypingSession::ContextResetReason::inputSourceChanged);
    forgetTypedContext();
}

void MenuBarController::forgetTypedContext() {
    layoutSwitchHandler_.cancelPendingFeedback();
    buffer_.removeAll();
    layoutSwitchHandler_.resetTapSequence();
}

bool MenuBarController::handleShortcutKeyDown(std::int64_t keyCode, std::uint64_t flags) {
    ClipboardHistoryPanels* panels = views_.clipboardPanels;
    if (keyCode == kEscapeKeyCode && (flags & kChordModifierFlags) == 0) {
        if (panels && panels->clearSearchIfVisible()) {
            return true;
        }
        if (menuPanelEscape.escapePressed()) {
            return true;
        }
        if (panels && panels->isPanelVisible()) {
            panels->dismissPanel();
        }
        if (views_.windows && views_.windows->isApplicationActive()) {
            views_.windows->closeFirstVisible();
        }
    }
    // Cheapest first: this runs for every key down, and only Command-V can go further.
    if (keyCode != Hotkey::kVKey || Hotkey::carbonModifiers(flags) != Hotkey::kCommand) {
        return false;
    }
    if (!stores_.settings.clipboardHistoryUsesCommandV() || !clipboardHistoryMayShow()) {
        return false;
    }
    toggleClipboardHistoryPanel();
    return true;
}

bool MenuBarController::clipboardHistoryMayShow() {
    return stores_.settings.clipboardHistoryEnabled() && !appRules_.shouldSkipCurrentContext();
}

void MenuBarController::toggleClipboardHistoryPanel() {
    ClipboardHistoryPanels* panels = views_.clipboardPanels;
    if (!panels) {
        platform_.alert.beep();
    } else if (panels->isPanelVisible()) {
        panels->dismissPanel();
    } else {
        panels->showPanel();
    }
}

void MenuBarController::showClipboardQuickMenu() {
    ClipboardHistoryPanels* panels = views_.clipboardPanels;
    if (!panels || !clipboardHistoryMayShow()) {
        platform_.alert.beep();
        return;
    }
    panels->captureQuickMenuTarget();
    platform_.mainQueue.async([this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock() && views_.clipboardPanels) {
            views_.clipboardPanels->popUpQuickMenu();
        }
    });
}

}  // namespace orv
