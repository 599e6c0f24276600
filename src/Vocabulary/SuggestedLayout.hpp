#pragma once

#include "Support/EnumStrings.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orv {

// The layout an application is mostly typed in, as suggested from its corrections and as stored for it.
enum class SuggestedLayout { english, russian };

inline constexpr std::array<SuggestedLayout, 2> kAllSuggestedLayouts = {SuggestedLayout::english,
                                                                        SuggestedLayout::russian};

// The stored form is the case name.
std::string_view toString(SuggestedLayout layout);
template <>
std::optional<SuggestedLayout> fromString<SuggestedLayout>(std::string_view text);

}  // namespace orv
