#include "Input/HotkeyConfigurationCoordinator.hpp"

#include "Settings/Keys/HotkeySettingsKeys.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Left to the system's own paste when it is the clipboard history hotkey: the keyboard tap catches it there.
constexpr Hotkey kCommandV{Hotkey::kVKey, Hotkey::kCommand};

// What the action's hotkey is to be under these settings; none means not registered.
std::optional<Hotkey> hotkeyToRegister(HotkeyAction action, const SettingsStore& settings) {
    const Hotkey hotkey = settings.hotkey(action);
    switch (action) {
        case HotkeyAction::fixLastWord:
        case HotkeyAction::fixSelection:
        case HotkeyAction::undoLastCorrection: return settings.isEnabled() ? std::optional(hotkey) : std::nullopt;
        case HotkeyAction::clipboardHistory:
            return settings.clipboardHistoryEnabled() && hotkey != kCommandV ? std::optional(hotkey) : std::nullopt;
        case HotkeyAction::systemCopy:
        case HotkeyAction::systemPaste:
            // The built-in chord is the system's own shortcut, which needs no hotkey of ours.
            return settings.isEnabled() && hotkey != hotkeySettingKey(action).builtIn ? std::optional(hotkey)
                                                                                      : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

HotkeyConfigurationCoordinator::HotkeyConfigurationCoordinator(HotkeyManager& hotkeys, SettingsStore& settings,
                                                               MainQueue& mainQueue)
    : hotkeys_(hotkeys), settings_(settings), mainQueue_(mainQueue) {}

void HotkeyConfigurationCoordinator::start() {
    lastSnapshot_ = snapshot();
    settingsObserver_ = settings_.subscribe([this, alive = std::weak_ptr<char>(liveness_)] {
        // Announced before the new value is stored: read it on a later turn.
        mainQueue_.async([this, alive] {
            if (!alive.expired()) {
                settingsDidChange();
            }
        });
    });
}

void HotkeyConfigurationCoordinator::apply() {
    for (const HotkeySettingKey& setting : kHotkeySettingKeys) {
        hotkeys_.setHotkey(hotkeyToRegister(setting.action, settings_), setting.action);
    }
    // An action may have asked for a combination that an action after it was still holding, as when two
    // hotkeys trade places; now that every old combination is free, those get one more try.
    std::vector<HotkeyAction> failed;
    for (const auto& [action, status] : hotkeys_.registrationErrors()) {
        failed.push_back(action);
    }
    for (const HotkeyAction action : failed) {
        hotkeys_.setHotkey(hotkeyToRegister(action, settings_), action);
    }
    if (delegate_) {
        delegate_->hotkeyRegistrationDidChange(hotkeys_.registrationErrors());
    }
}

void HotkeyConfigurationCoordinator::perform(HotkeyAction action) {
    if (!delegate_) {
        return;
    }
    switch (action) {
        case HotkeyAction::fixLastWord: delegate_->fixLastWordFromHotkey(); break;
        case HotkeyAction::fixSelection: delegate_->fixSelectionFromHotkey(); break;
        case HotkeyAction::undoLastCorrection: delegate_->undoLastCorrectionFromHotkey(); break;
        case HotkeyAction::clipboardHistory: delegate_->toggleClipboardHistoryFromHotkey(); break;
        case HotkeyAction::systemCopy: delegate_->systemCopyFromHotkey(); break;
        case HotkeyAction::systemPaste: delegate_->systemPasteFromHotkey(); break;
    }
}

HotkeyConfigurationCoordinator::JSONSnapshot HotkeyConfigurationCoordinator::snapshot() const {
    return {
        .fixLastWord = settings_.hotkeyJSON(HotkeyAction::fixLastWord),
        .fixSelection = settings_.hotkeyJSON(HotkeyAction::fixSelection),
        .undo = settings_.hotkeyJSON(HotkeyAction::undoLastCorrection),
        .clipboardHistory = settings_.hotkeyJSON(HotkeyAction::clipboardHistory),
        .clipboardHistoryEnabled = settings_.clipboardHistoryEnabled(),
        .systemCopy = settings_.hotkeyJSON(HotkeyAction::systemCopy),
        .systemPaste = settings_.hotkeyJSON(HotkeyAction::systemPaste),
    };
}

void HotkeyConfigurationCoordinator::settingsDidChange() {
    JSONSnapshot current = snapshot();
    if (current == lastSnapshot_) {
        return;
    }
    lastSnapshot_ = std::move(current);
    apply();
}

}  // namespace orv
