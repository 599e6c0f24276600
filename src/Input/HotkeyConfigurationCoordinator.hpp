#pragma once

#include "Input/HotkeyManager.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <memory>
#include <string>

namespace orv {

// Keeps the global hotkeys in step with the settings, reports the combinations that could not be registered,
// and hands each pressed action to the delegate. Main thread only.
class HotkeyConfigurationCoordinator final {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // After every apply, with the status of each action that could not be registered.
        virtual void hotkeyRegistrationDidChange(const HotkeyManager::RegistrationErrors& errors) = 0;
        // One per action; the fixes start their work and return before it ends.
        virtual void fixLastWordFromHotkey() = 0;
        virtual void fixSelectionFromHotkey() = 0;
        virtual void undoLastCorrectionFromHotkey() = 0;
        // Shows the clipboard history panel, or dismisses it while it is visible.
        virtual void toggleClipboardHistoryFromHotkey() = 0;
        // Makes the frontmost application copy or paste through the system's own shortcut.
        virtual void systemCopyFromHotkey() = 0;
        virtual void systemPasteFromHotkey() = 0;
    };

    // The settings the registrations depend on, as stored. The correction switch is left out: whoever turns
    // it calls apply() itself.
    struct JSONSnapshot {
        std::string fixLastWord;
        std::string fixSelection;
        std::string undo;
        std::string clipboardHistory;
        bool clipboardHistoryEnabled = false;
        std::string systemCopy;
        std::string systemPaste;

        bool operator==(const JSONSnapshot&) const = default;
    };

    // The manager and the settings outlive the coordinator.
    HotkeyConfigurationCoordinator(HotkeyManager& hotkeys, SettingsStore& settings, MainQueue& mainQueue);
    HotkeyConfigurationCoordinator(const HotkeyConfigurationCoordinator&) = delete;
    HotkeyConfigurationCoordinator& operator=(const HotkeyConfigurationCoordinator&) = delete;

    // Not owned; the owner outlives the coordinator or clears the delegate first.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // Takes the settings as they are and from then on applies them again whenever they change; registers
    // nothing by itself.
    void start();
    // Registers or frees the combination of every action as the settings say, then tells the delegate the
    // errors.
    void apply();
    void perform(HotkeyAction action);

private:
    JSONSnapshot snapshot() const;
    void settingsDidChange();

    Delegate* delegate_ = nullptr;
    HotkeyManager& hotkeys_;
    SettingsStore& settings_;
    MainQueue& mainQueue_;
    JSONSnapshot lastSnapshot_;
    Subscription settingsObserver_;
    // Work queued for later finds this expired once the coordinator is gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
