#pragma once

#include "Vocabulary/SkipReason.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// Recognises tokens whose shape must never be retyped in the other layout — addresses, e-mail, code,
// password-like strings, numbers, letterless and very short fragments — and names the first that applies.
namespace LanguageDetector {

// Bits of characterClasses().
inline constexpr std::uint8_t kLowercase = 1;
inline constexpr std::uint8_t kUppercase = 2;
inline constexpr std::uint8_t kNumber = 4;
inline constexpr std::uint8_t kOther = 8;

// None when the token has no objecting shape.
std::optional<SkipReason> skipReason(std::string_view word);

bool isURLLike(std::string_view word);
bool isEmailLike(std::string_view word);
bool isCodeLike(std::string_view word);
// A Russian word typed on the US layout, where ю sits on the full-stop key ("k.lb" for "люди").
bool isDottedRussianWord(std::string_view text);
bool isDomainLike(std::string_view text);

// Which kinds of characters the text holds: lowercase, uppercase, numbers, and others that are not letters.
// A letter without case adds nothing.
std::uint8_t characterClasses(std::string_view text);

}  // namespace LanguageDetector
}  // namespace orv
