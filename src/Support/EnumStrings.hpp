#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace orv {

// Every enumeration with a stored or printed form has a toString(E) overload and specialises this
// template, which reads the form back exactly (case-sensitive); anything else gives no value.
template <class E>
std::optional<E> fromString(std::string_view text);

// The case among `cases` whose toString() is the text.
template <class E, std::size_t N>
std::optional<E> caseNamed(std::string_view text, const std::array<E, N>& cases) {
    const auto found = std::find_if(cases.begin(), cases.end(), [text](E value) { return toString(value) == text; });
    return found == cases.end() ? std::nullopt : std::optional<E>(*found);
}

}  // namespace orv
