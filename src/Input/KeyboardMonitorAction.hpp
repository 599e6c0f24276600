#pragma once

#include "Platform/EventTap.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// What one event means for the text being typed.
struct KeyboardMonitorAction {
    enum class Kind { character, wordBoundary, backspace, contextChange, ignored };

    Kind kind = Kind::ignored;
    // The character typed, or the one ending the word: a view of the event's own text or of a constant, so the
    // action lives no longer than the event it classifies.
    std::string_view character;

    static KeyboardMonitorAction typed(std::string_view character) { return {Kind::character, character}; }
    static KeyboardMonitorAction boundary(std::string_view character) { return {Kind::wordBoundary, character}; }
    static KeyboardMonitorAction backspace() { return {Kind::backspace, {}}; }
    static KeyboardMonitorAction contextChange() { return {Kind::contextChange, {}}; }
    static KeyboardMonitorAction ignored() { return {Kind::ignored, {}}; }

    bool operator==(const KeyboardMonitorAction&) const = default;
};

// The action of one event: its type, key code, flags and its one character, if it has exactly one.
KeyboardMonitorAction classifyKeyboardEvent(TapEventType type, std::int64_t keyCode, std::uint64_t flags,
                                            std::optional<std::string_view> character);

// The trigger of a modifier key; none for any other key.
std::optional<LayoutSwitchTrigger> layoutSwitchTrigger(std::int64_t modifierKeyCode);
// The flag that shows the trigger's key down in a modifier change; Caps Lock counts as down while it is on.
std::uint64_t modifierFlag(LayoutSwitchTrigger trigger);

}  // namespace orv
