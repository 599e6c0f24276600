#pragma once

#include "Support/EnumStrings.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orv {

// The keyboard layout a word was typed in. The raw texts "en" and "ru" are what settings store.
enum class Layout { en, ru };

inline constexpr std::array<Layout, 2> kAllLayouts{Layout::en, Layout::ru};

std::string_view toString(Layout layout);
// Exactly "en" or "ru"; anything else, in any other case, is no layout.
template <>
std::optional<Layout> fromString<Layout>(std::string_view text);

}  // namespace orv
