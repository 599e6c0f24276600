#pragma once

#include "Support/MonotonicClock.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace orv {

// The virtual key code of the keyboard, and the modifier bit set (Caps Lock, Shift, Control, Option,
// Command, numeric-pad and function bits) that the system attaches to keyboard events.
using KeyCode = std::uint16_t;
using ModifierFlags = std::uint64_t;

// One keyboard event as the engine sees it, stamped with the monotonic now of the moment it was handled.
struct KeyEvent {
    struct KeyDown {
        KeyCode key = 0;
        ModifierFlags mods = 0;
        MonotonicInstant at;
        bool operator==(const KeyDown&) const = default;
    };
    struct KeyUp {
        KeyCode key = 0;
        ModifierFlags mods = 0;
        MonotonicInstant at;
        bool operator==(const KeyUp&) const = default;
    };
    struct FlagsChanged {
        ModifierFlags flags = 0;
        MonotonicInstant at;
        bool operator==(const FlagsChanged&) const = default;
    };

    static KeyEvent keyDown(KeyCode key, ModifierFlags mods, MonotonicInstant at) { return {KeyDown{key, mods, at}}; }
    static KeyEvent keyUp(KeyCode key, ModifierFlags mods, MonotonicInstant at) { return {KeyUp{key, mods, at}}; }
    static KeyEvent flagsChanged(ModifierFlags flags, MonotonicInstant at) { return {FlagsChanged{flags, at}}; }

    // The instant of whichever case this is.
    MonotonicInstant at() const;

    // Comparing the alternative first keeps a key going down apart from the same key going up.
    std::variant<KeyDown, KeyUp, FlagsChanged> value;
    bool operator==(const KeyEvent&) const = default;
};

std::string toString(const KeyEvent& event);

}  // namespace orv
