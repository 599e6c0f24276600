#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

// A keyboard shortcut: a virtual key code and a modifier mask, both as the system's hot key service takes
// them.
struct Hotkey {
    static constexpr std::uint32_t kSpaceKey = 49;
    static constexpr std::uint32_t kZKey = 6;
    static constexpr std::uint32_t kVKey = 9;
    static constexpr std::uint32_t kCKey = 8;
    static constexpr std::uint32_t kEscapeKey = 53;
    static constexpr std::uint32_t kCommaKey = 43;
    static constexpr std::uint32_t kQKey = 12;

    static constexpr std::uint32_t kCommand = 256;
    static constexpr std::uint32_t kShift = 512;
    static constexpr std::uint32_t kOption = 2048;
    static constexpr std::uint32_t kControl = 4096;

    // Modifier flags of key events, the same bits for posted and observed events.
    static constexpr std::uint64_t kShiftFlag = 0x20000;
    static constexpr std::uint64_t kControlFlag = 0x40000;
    static constexpr std::uint64_t kOptionFlag = 0x80000;
    static constexpr std::uint64_t kCommandFlag = 0x100000;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;

    // {"keyCode": ..., "modifiers": ...}
    nlohmann::json toJson() const;
    // Both members are required, each a whole number (49.0 reads as 49) from 0 to 2^32 - 1; anything else (a
    // fraction, a negative or larger number, text, null) is no value rather than a wrapped or rounded one.
    static std::optional<Hotkey> fromJson(const nlohmann::json& json);

    // The shortcut the recorder takes from a key press: none for a modifier key alone, for Escape, and
    // without Command, Option or Control (Shift alone would take over ordinary typing).
    static std::optional<Hotkey> fromEvent(std::uint32_t keyCode, std::uint64_t modifierFlags);

    // Event flags to a modifier mask; flags other than the four modifiers, Caps Lock among them, are dropped.
    static std::uint32_t carbonModifiers(std::uint64_t modifierFlags);
    // The reverse, for posting the shortcut's events; mask bits other than the four modifiers are dropped.
    std::uint64_t cgEventFlags() const;
    // The same key with exactly these modifiers.
    bool matches(std::uint32_t eventKeyCode, std::uint64_t modifierFlags) const;

    // As menus show it: the modifier glyphs in the system's order, then the key, joined by spaces ("⌃ ⌥ Z").
    std::string displayString() const;
    // "Space", "Esc", "A", ...; "Key 122" for a key without a name.
    static std::string keyName(std::uint32_t keyCode);
    // What the key types without modifiers on a US keyboard, for the keys of the ANSI layout.
    static std::optional<std::string> ansiKeyName(std::uint32_t keyCode);

    bool operator==(const Hotkey&) const = default;
};

}  // namespace orv
