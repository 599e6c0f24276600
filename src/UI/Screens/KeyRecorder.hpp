#pragma once

#include "Settings/Hotkey.hpp"

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace orv {

// What a key press means to a shortcut editor that is recording.
struct RecordedKey {
    enum class Kind { cancel, rejected, captured };

    Kind kind = Kind::rejected;
    Hotkey hotkey;

    bool operator==(const RecordedKey&) const = default;
};

// Escape cancels whatever modifiers are held; a key the table does not know, a modifier key alone, or a
// chord without Command, Option or Control is rejected. Ctrl is Command on this desktop, Alt is Option and
// the Meta key is Control. Keys are found by their place on the keyboard, so Alt with the key at the Z
// place is the same shortcut in the English and the Russian layout.
RecordedKey recordedKey(const QKeyEvent& event);

// The key code the stored shortcut uses for a Qt key, or none.
std::optional<std::uint32_t> virtualKeyCode(int qtKey);

}  // namespace orv
