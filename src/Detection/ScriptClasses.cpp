#include "Detection/ScriptClasses.hpp"

#include "Support/Unicode.hpp"

#include <string>

namespace orv {
namespace {

bool isAsciiLetter(char32_t scalar) { return (scalar >= U'A' && scalar <= U'Z') || (scalar >= U'a' && scalar <= U'z'); }

bool isCyrillicScalar(char32_t scalar) {
    return (scalar >= 0x0400 && scalar <= 0x052F) || (scalar >= 0x2DE0 && scalar <= 0x2DFF) ||
           (scalar >= 0xA640 && scalar <= 0xA69F);
}

}  // namespace

std::optional<char32_t> firstScalarValue(std::string_view character) { return unicode::firstScalar(character); }

bool isLatinLetter(std::string_view character) {
    return character.size() == 1 && isAsciiLetter(static_cast<unsigned char>(character[0]));
}

bool isCyrillicCharacter(std::string_view character) {
    const std::optional<char32_t> scalar = firstScalarValue(character);
    return scalar && isCyrillicScalar(*scalar);
}

bool isLetter(std::string_view character) {
    const std::optional<char32_t> scalar = firstScalarValue(character);
    return scalar && unicode::isAlphabetic(*scalar);
}

bool isNumber(std::string_view character) {
    const std::optional<char32_t> scalar = firstScalarValue(character);
    return scalar && unicode::numericType(*scalar) != unicode::NumericType::none;
}

bool isWhitespace(std::string_view character) {
    const std::optional<char32_t> scalar = firstScalarValue(character);
    return scalar && unicode::isWhiteSpace(*scalar);
}

bool mixesLatinAndCyrillic(std::string_view text) {
    bool latin = false;
    bool cyrillic = false;
    for (const char32_t scalar : unicode::scalars(text)) {
        latin = latin || isAsciiLetter(scalar);
        cyrillic = cyrillic || (scalar >= 0x0400 && scalar <= 0x052F);
        if (latin && cyrillic) {
            return true;
        }
    }
    return false;
}

bool isLowercaseCharacter(std::string_view character) {
    const std::u32string scalars = unicode::scalars(character);
    if (scalars.size() == 1) {
        return unicode::isLowercase(scalars[0]);
    }
    const std::string composed = unicode::nfc(character);
    return unicode::lowercased(character) == composed && unicode::uppercased(character) != composed;
}

bool isUppercaseCharacter(std::string_view character) {
    const std::u32string scalars = unicode::scalars(character);
    if (scalars.size() == 1) {
        return unicode::isUppercase(scalars[0]);
    }
    const std::string composed = unicode::nfc(character);
    return unicode::uppercased(character) == composed && unicode::lowercased(character) != composed;
}

}  // namespace orv
