#pragma once

#include "Support/EnumStrings.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orv {

// The two languages whose layouts are corrected into each other.
enum class LanguagePair { enRu };

inline constexpr std::array<LanguagePair, 1> kAllLanguagePairs = {LanguagePair::enRu};

// The stored form is the case name; reading it back is exact and case-sensitive.
std::string_view toString(LanguagePair pair);
template <>
std::optional<LanguagePair> fromString<LanguagePair>(std::string_view text);

}  // namespace orv
