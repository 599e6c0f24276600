#pragma once

#include "Platform/Sim/SimDesktop.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A key a person pressed on their own keyboard, as the simulated session takes it.
struct TypedKey {
    // What the key types on the US layout ("g", " "); none for a key that types no text.
    std::optional<std::string> usKey = std::nullopt;
    // The virtual key code of a key without text (Backspace, Escape, the arrows).
    std::optional<std::int64_t> keyCode = std::nullopt;
    // Event modifier flags (Shift, Control, Option, Command).
    std::uint64_t flags = 0;
};

// Virtual key codes of the keys that type no text.
inline constexpr std::int64_t kReturnKeyCode = 36;
inline constexpr std::int64_t kTabKeyCode = 48;
inline constexpr std::int64_t kBackspaceKeyCode = 51;
inline constexpr std::int64_t kEscapeKeyCode = 53;
inline constexpr std::int64_t kLeftArrowKeyCode = 123;
inline constexpr std::int64_t kRightArrowKeyCode = 124;
// The left Shift key, whose lone tap switches the language by default.
inline constexpr std::int64_t kLeftShiftKeyCode = 56;

// The US key for one character typed on the person's own keyboard: the character itself on a Latin layout,
// the key that gives it on the Russian one; none for anything else.
std::optional<std::string> usKeyForText(std::string_view text);

// Routes the key into the simulated session: a hot key the program holds takes it first, as the system's hot
// keys do; any other key passes the session's event tap on its way to the frontmost application.
void routeTypedKey(SimDesktop& desktop, const TypedKey& key);

// A modifier key going down or up alone, as the event tap sees it.
void routeModifierChange(SimDesktop& desktop, std::int64_t keyCode, std::uint64_t flags);

}  // namespace orv
