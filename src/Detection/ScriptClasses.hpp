#pragma once

#include <optional>
#include <string_view>

// How the logic core tells scripts and kinds of characters apart. A character is one user-perceived character
// (grapheme cluster) in UTF-8; all but isLatinLetter judge it by its first scalar alone, so a letter with
// combining marks is still a letter of its script.
namespace orv {

// None for the empty character.
std::optional<char32_t> firstScalarValue(std::string_view character);

// A bare A-Z or a-z: one scalar, nothing combined with it.
bool isLatinLetter(std::string_view character);
// First scalar in Cyrillic, Cyrillic Supplement, Cyrillic Extended-A or Extended-B.
bool isCyrillicCharacter(std::string_view character);

bool isLetter(std::string_view character);      // Alphabetic
bool isNumber(std::string_view character);      // any numeric type: digits, fractions, numerals
bool isWhitespace(std::string_view character);  // White_Space, line breaks included

// One scalar: its Lowercase / Uppercase property. Several: cased, and equal to its own lowercase / uppercase
// mapping (compared canonically).
bool isLowercaseCharacter(std::string_view character);
bool isUppercaseCharacter(std::string_view character);

// True when the text holds both an ASCII letter and a scalar in U+0400..U+052F. Walks scalars, not characters,
// so a combining mark on either letter does not hide it.
bool mixesLatinAndCyrillic(std::string_view text);

}  // namespace orv
