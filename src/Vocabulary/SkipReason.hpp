#pragma once

#include "Support/EnumStrings.hpp"

#include <optional>
#include <string_view>

namespace orv {

// Why a token's shape keeps it from ever being retyped. The stored strings are the case names.
enum class SkipReason { tooShort, containsDigits, urlLike, emailLike, codeLike, passwordLike, noLetters };

std::string_view toString(SkipReason reason);
// Only an exact case name gives a reason.
template <>
std::optional<SkipReason> fromString<SkipReason>(std::string_view text);

}  // namespace orv
