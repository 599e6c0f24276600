#pragma once

#include "Input/HotkeyConfigurationCoordinator.hpp"
#include "Input/HotkeyManager.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimHotkeyRegistrar.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace orv {

inline void PrintTo(const Hotkey& hotkey, std::ostream* out) {
    *out << hotkey.displayString();
}

inline constexpr Hotkey kOptionSpace{Hotkey::kSpaceKey, Hotkey::kOption};
inline constexpr Hotkey kOptionShiftSpace{Hotkey::kSpaceKey, Hotkey::kOption | Hotkey::kShift};
inline constexpr Hotkey kControlOptionZ{Hotkey::kZKey, Hotkey::kControl | Hotkey::kOption};
inline constexpr Hotkey kControlOptionV{Hotkey::kVKey, Hotkey::kControl | Hotkey::kOption};
inline constexpr Hotkey kControlOptionC{Hotkey::kCKey, Hotkey::kControl | Hotkey::kOption};
inline constexpr Hotkey kControlOptionB{11, Hotkey::kControl | Hotkey::kOption};
inline constexpr Hotkey kControlOptionF{3, Hotkey::kControl | Hotkey::kOption};
inline constexpr Hotkey kCommandC{Hotkey::kCKey, Hotkey::kCommand};
inline constexpr Hotkey kCommandV{Hotkey::kVKey, Hotkey::kCommand};

using Registered = std::map<HotkeyAction, Hotkey>;

inline SimHotkeysState::Combination combinationOf(const Hotkey& hotkey) {
    return {hotkey.keyCode, hotkey.modifiers};
}

struct RecordingHotkeyDelegate final : HotkeyConfigurationCoordinator::Delegate {
    std::vector<HotkeyManager::RegistrationErrors> reports;
    std::vector<HotkeyAction> performed;

    void hotkeyRegistrationDidChange(const HotkeyManager::RegistrationErrors& errors) override {
        reports.push_back(errors);
    }
    void fixLastWordFromHotkey() override { performed.push_back(HotkeyAction::fixLastWord); }
    void fixSelectionFromHotkey() override { performed.push_back(HotkeyAction::fixSelection); }
    void undoLastCorrectionFromHotkey() override { performed.push_back(HotkeyAction::undoLastCorrection); }
    void toggleClipboardHistoryFromHotkey() override { performed.push_back(HotkeyAction::clipboardHistory); }
    void systemCopyFromHotkey() override { performed.push_back(HotkeyAction::systemCopy); }
    void systemPasteFromHotkey() override { performed.push_back(HotkeyAction::systemPaste); }
};

// The program's hotkeys on a simulated desktop, wired as the controller wires them, not yet started.
struct HotkeyDesk {
    SimTime time;
    SimDesktop desktop;
    SimHotkeyRegistrar registrar{desktop.hotkeys};
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    RecordingHotkeyDelegate delegate;
    std::optional<HotkeyManager> manager{std::in_place, registrar, time.mainQueue()};
    std::optional<HotkeyConfigurationCoordinator> coordinator{std::in_place, *manager, settings, time.mainQueue()};

    HotkeyDesk() {
        manager->setHandler([this](HotkeyAction action) {
            if (coordinator) {
                coordinator->perform(action);
            }
        });
        coordinator->setDelegate(&delegate);
    }

    // What the program holds on the desktop, by the action each press would run.
    Registered registered() const {
        Registered result;
        for (const SimHotkeysState::Registration& registration : desktop.hotkeys.registrations) {
            EXPECT_EQ(registration.id.signature, HotkeyManager::kSignature);
            if (const std::optional<HotkeyAction> action = hotkeyActionFromRaw(registration.id.id)) {
                result[*action] = {registration.combination.keyCode, registration.combination.modifiers};
            }
        }
        return result;
    }

    std::optional<HotkeyRegistrar::Status> press(const Hotkey& hotkey) {
        return desktop.hotkeys.press(combinationOf(hotkey));
    }
};

}  // namespace orv
