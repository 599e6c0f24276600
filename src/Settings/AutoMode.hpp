#pragma once

#include "Support/EnumStrings.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// How eagerly typing is corrected without being asked.
enum class AutoMode { off, conservative, normal, aggressive };

inline constexpr std::array<AutoMode, 4> kAllAutoModes = {
    AutoMode::off, AutoMode::conservative, AutoMode::normal, AutoMode::aggressive};

// The stored form is the case name; reading it back is exact and case-sensitive. Every enumeration with a
// stored form specialises the same fromString template.
std::string_view toString(AutoMode mode);
template <>
std::optional<AutoMode> fromString<AutoMode>(std::string_view text);

// The title in menus and settings pages, in the bundle's interface language; English when untranslated.
std::string localizedTitle(AutoMode mode, const LocalizedBundle& bundle);

}  // namespace orv
