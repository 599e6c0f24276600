#pragma once

#include "Support/EnumStrings.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The modifier key whose taps switch the layout or fix and undo corrections.
enum class LayoutSwitchTrigger {
    off,
    leftShift,
    rightShift,
    capsLock,
    leftOption,
    rightOption,
    leftControl,
    rightControl,
    leftCommand,
    rightCommand,
};

inline constexpr std::array<LayoutSwitchTrigger, 10> kAllLayoutSwitchTriggers = {
    LayoutSwitchTrigger::off,          LayoutSwitchTrigger::leftShift,   LayoutSwitchTrigger::rightShift,
    LayoutSwitchTrigger::capsLock,     LayoutSwitchTrigger::leftOption,  LayoutSwitchTrigger::rightOption,
    LayoutSwitchTrigger::leftControl,  LayoutSwitchTrigger::rightControl, LayoutSwitchTrigger::leftCommand,
    LayoutSwitchTrigger::rightCommand,
};

// The stored form is the case name; reading it back is exact and case-sensitive.
std::string_view toString(LayoutSwitchTrigger trigger);
template <>
std::optional<LayoutSwitchTrigger> fromString<LayoutSwitchTrigger>(std::string_view text);

// The key's name in menus and settings pages, in the bundle's interface language; English when untranslated.
std::string displayName(LayoutSwitchTrigger trigger, const LocalizedBundle& bundle);

}  // namespace orv
