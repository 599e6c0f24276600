#include "Detection/TextRunConversion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using enum LayoutDirection;

// Relies on the built-in lists: привет, люблю, ой and б are Russian words, hello and jq English, and приветб, любл,
// ghbdtn, руддщ and k.,k are words of neither language.
TEST(TextRunConversion, EdgePunctuationIsKeptOrConvertedByTheWordItMakes) {
    struct Case {
        std::string text;
        LayoutDirection direction;
        std::string expected;
    };
    const Case cases[] = {
        {"", enToRu, ""},
        {"", ruToEn, ""},
        {"", automatic, ""},
        {"ghbdtn", automatic, "привет"},
        {"(ghbdtn)", enToRu, "(привет)"},  // no table converts the parentheses
        {"ghbdtn,", enToRu, "привет,"},    // приветб is no word, so the comma stays punctuation
        {"ghbdtn?", enToRu, "привет,"},    // the question mark is the Russian comma
        {"jq?", enToRu, "ой?"},            // but not after a word of the layout it was typed in
        {"k.,k.", enToRu, "люблю"},        // the final full stop is the letter ю
        {"руддщ.", ruToEn, "hello."},
        {"[ghbdtn]", enToRu, "[привет]"},  // only the wide split takes the brackets off
        {",", enToRu, "б"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutConverter::convertText(c.text, c.direction), c.expected) << c.text;
        // Leaving the direction open gives what the direction it resolves to gives.
        if (LayoutConverter::resolveDirection(automatic, c.text) == c.direction) {
            EXPECT_EQ(LayoutConverter::convertText(c.text, automatic), c.expected) << c.text;
        }
    }
}

}  // namespace
}  // namespace orv
