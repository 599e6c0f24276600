#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orv {

template <class E>
std::optional<E> fromString(std::string_view text);

// The keyboard layout a word was typed in. The raw texts "en" and "ru" are what settings store.
enum class Layout { en, ru };

inline constexpr std::array<Layout, 2> allLayouts{Layout::en, Layout::ru};

std::string_view toString(Layout layout);
// Exactly "en" or "ru"; anything else, in any other case, is no layout.
template <>
std::optional<Layout> fromString<Layout>(std::string_view text);

}  // namespace orv
