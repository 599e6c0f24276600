#include "Detection/ScriptClasses.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orv {
namespace {

TEST(ScriptClasses, ClassifiesCharactersByFirstScalar) {
    struct Case {
        std::string character;
        std::optional<char32_t> first;
        bool latin;
        bool cyrillic;
        bool letter;
        bool number;
        bool whitespace;
    };
    const Case cases[] = {
        {"a", U'a', true, false, true, false, false},
        {"Z", U'Z', true, false, true, false, false},
        {"\u00E9", U'\u00E9', false, false, true, false, false},   // é: a letter, not an ASCII one
        {"e\u0301", U'e', false, false, true, false, false},       // two scalars: not a bare Latin letter
        {"я", U'я', false, true, true, false, false},
        {"д\u0301", U'д', false, true, true, false, false},
        {"\u0500", U'\u0500', false, true, true, false, false},    // Cyrillic Supplement
        {"\u2DE0", U'\u2DE0', false, true, true, false, false},    // Cyrillic Extended-A
        {"\uA66E", U'\uA66E', false, true, true, false, false},    // Cyrillic Extended-B
        {"\u0530", U'\u0530', false, false, false, false, false},  // just past Cyrillic Supplement
        {"7", U'7', false, false, false, true, false},
        {"\u0663", U'\u0663', false, false, false, true, false},   // Arabic-Indic three
        {"\u00BD", U'\u00BD', false, false, false, true, false},   // ½
        {"\u216B", U'\u216B', false, false, true, true, false},    // Roman numeral twelve is both
        {" ", U' ', false, false, false, false, true},
        {"\u00A0", U'\u00A0', false, false, false, false, true},
        {"\r\n", U'\r', false, false, false, false, true},
        {"-", U'-', false, false, false, false, false},
        {"", std::nullopt, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(firstScalarValue(c.character), c.first);
        EXPECT_EQ(isLatinLetter(c.character), c.latin);
        EXPECT_EQ(isCyrillicCharacter(c.character), c.cyrillic);
        EXPECT_EQ(isLetter(c.character), c.letter);
        EXPECT_EQ(isNumber(c.character), c.number);
        EXPECT_EQ(isWhitespace(c.character), c.whitespace);
    }
}

TEST(ScriptClasses, MixesLatinAndCyrillicByScalars) {
    struct Case {
        std::string text;
        bool mixes;
    };
    const Case cases[] = {
        {"", false},
        {"hello", false},
        {"привет", false},
        {"hпривет", true},
        {"приветh", true},
        {"123 - ! 456", false},
        {"\u04C2a", true},           // ӂ, Cyrillic Supplement's end U+052F included
        {"\u052Fa", true},
        {"\uA66Ea", false},          // the extended blocks do not count here
        {"\u00E9д", false},          // é is no ASCII letter
        {"e\u0301д", true},          // but its decomposed form starts with one
        {"ω\u0434 1 x", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mixesLatinAndCyrillic(c.text), c.mixes) << c.text;
    }
}

}  // namespace
}  // namespace orv
