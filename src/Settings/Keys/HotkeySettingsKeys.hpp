#pragma once

#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/SettingKey.hpp"

#include <array>
#include <cstddef>

namespace orv {

// Where an action's chord is stored, as compact JSON (none stored by default), and the built-in chord that is
// read while the stored text gives no hotkey.
struct HotkeySettingKey {
    HotkeyAction action;
    SettingKey<std::string> key;
    Hotkey builtIn;
};

// In the order of HotkeyAction.
inline constexpr std::array<HotkeySettingKey, 6> kHotkeySettingKeys = {{
    {HotkeyAction::fixLastWord, {"fixLastWordHotkey", ""}, {Hotkey::kSpaceKey, Hotkey::kOption}},
    {HotkeyAction::fixSelection, {"fixSelectionHotkey", ""}, {Hotkey::kSpaceKey, Hotkey::kShift | Hotkey::kOption}},
    {HotkeyAction::undoLastCorrection,
     {"undoLastCorrectionHotkey", ""},
     {Hotkey::kZKey, Hotkey::kControl | Hotkey::kOption}},
    {HotkeyAction::clipboardHistory,
     {"clipboardHistoryHotkey", ""},
     {Hotkey::kVKey, Hotkey::kControl | Hotkey::kOption}},
    {HotkeyAction::systemCopy, {"systemCopyHotkey", ""}, {Hotkey::kCKey, Hotkey::kCommand}},
    {HotkeyAction::systemPaste, {"systemPasteHotkey", ""}, {Hotkey::kVKey, Hotkey::kCommand}},
}};

constexpr const HotkeySettingKey& hotkeySettingKey(HotkeyAction action) {
    return kHotkeySettingKeys[static_cast<std::size_t>(action)];
}

static_assert(
    [] {
        for (std::size_t index = 0; index < kHotkeySettingKeys.size(); ++index) {
            if (static_cast<std::size_t>(kHotkeySettingKeys[index].action) != index) {
                return false;
            }
        }
        return true;
    }(),
    "the table lists the actions in their order");

}  // namespace orv
