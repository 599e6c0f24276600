#pragma once

#include <cstdint>
#include <optional>

namespace orv {

// What a hotkey of the program does; each has its own stored chord.
enum class HotkeyAction { fixLastWord, fixSelection, undoLastCorrection, clipboardHistory, systemCopy, systemPaste };

// The identifier the action's hot key is registered under: 1 to 6, in the order above.
constexpr std::uint32_t rawValue(HotkeyAction action) {
    return static_cast<std::uint32_t>(action) + 1;
}

// The action registered under an identifier; none for one the program never registers.
constexpr std::optional<HotkeyAction> hotkeyActionFromRaw(std::uint32_t raw) {
    if (raw < rawValue(HotkeyAction::fixLastWord) || raw > rawValue(HotkeyAction::systemPaste)) {
        return std::nullopt;
    }
    return static_cast<HotkeyAction>(raw - 1);
}

}  // namespace orv
