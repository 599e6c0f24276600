#include "Detection/LayoutConverter.hpp"

#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {
namespace {

using LayoutConverter::AffixSplit;
using LayoutConverter::LetterCounts;

using enum LayoutDirection;

std::string utf8(char32_t scalar) {
    std::string text;
    unicode::appendUtf8(text, scalar);
    return text;
}

TEST(LayoutConverter, ConvertsKeyForKey) {
    struct Case {
        std::string text;
        LayoutDirection direction;
        std::string expected;
    };
    const Case cases[] = {
        {"ghbdtn", enToRu, "привет"},
        {"Ghbdtn", enToRu, "Привет"},
        {"руддщ", ruToEn, "hello"},
        {"ghbdtn 123", enToRu, "привет 123"},
        {",", ruToEn, "?"},
        {".", ruToEn, "/"},
        {"/", enToRu, "."},
        {"?", enToRu, ","},
        {"@#$^&", enToRu, "\"№;:?"},
        {"\"№;:?", ruToEn, "@#$^&"},
        {"§", enToRu, "ё"},
        {"±", enToRu, "Ё"},
        {"§±", automatic, "ёЁ"},
        {"§±", ruToEn, "§±"},  // the ISO key converts one way only
        {"ё", ruToEn, "`"},
        {"Ё", ruToEn, "~"},
        {"zпривет", automatic, "яghbdtn"},
        {"\",.:;?", automatic, "ЭбюЖж,"},  // keys in both directions convert as typed in the US layout
        {"", enToRu, ""},
        {"", ruToEn, ""},
        {"", automatic, ""},
        // A letter with a combining mark is a character of its own that no layout holds.
        {"q\u0301", enToRu, "q\u0301"},
        {"ghbq\u0301dtn", enToRu, "приq\u0301вет"},
        {"руд\u0301дщ", ruToEn, "heд\u0301lo"},
        // Other scripts, line breaks, emoji and bytes that are not UTF-8 pass untouched.
        {"Ωλ ї", automatic, "Ωλ ї"},
        {"a\r\nb", enToRu, "ф\r\nи"},
        {"\U0001F44D\U0001F3FDx", enToRu, "\U0001F44D\U0001F3FDч"},
        {"g\xFF" "h", enToRu, "п\xFF" "р"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutConverter::convert(c.text, c.direction), c.expected);
        if (unicode::graphemeCount(c.text) == 1) {
            EXPECT_EQ(LayoutConverter::convertCharacter(c.text, c.direction), c.expected);
        }
    }
}

// A repeated or missing character in a layout row shows up here as a key that does not come back.
TEST(LayoutConverter, LayoutsAreInversesOfEachOther) {
    int convertedKeys = 0;
    for (char key = 0x20; key < 0x7F; ++key) {
        const std::string typed(1, key);
        const std::string russian = LayoutConverter::convert(typed, enToRu);
        if (russian != typed) {
            ++convertedKeys;
            EXPECT_EQ(LayoutConverter::convert(russian, ruToEn), typed);
        }
    }
    EXPECT_EQ(convertedKeys, 34 + 39);

    const std::string alphabet = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    for (const std::string& letter : unicode::graphemes(alphabet)) {
        const std::string english = LayoutConverter::convert(letter, ruToEn);
        EXPECT_EQ(english.size(), 1u) << letter;
        EXPECT_EQ(LayoutConverter::convert(english, enToRu), letter);
    }
}

// convert() cuts runs of common scalars itself and leaves the rest to the full segmentation. Put next to
// itself, a letter, a mark or a line break, every scalar up to U+21FF must end up in the same character either
// way, or a mark would be split from its letter (or a pair wrongly joined) and converted apart.
TEST(LayoutConverter, CutsCharactersAsTheFullSegmentationDoes) {
    for (char32_t scalar = 1; scalar < 0x2200; ++scalar) {
        const std::string s = utf8(scalar);
        const std::string texts[] = {"g" + s + "g", s + s + s, s + "\n" + s,
                                     "g" + s + "\u0301" + s + "\u200D\U0001F44D"};
        for (const std::string& text : texts) {
            std::string expected;
            for (const std::string& character : unicode::graphemes(text)) {
                expected += LayoutConverter::convertCharacter(character, automatic);
            }
            ASSERT_EQ(LayoutConverter::convert(text, automatic), expected)
                << "U+" << std::hex << static_cast<std::uint32_t>(scalar);
        }
    }
}

TEST(LayoutConverter, CountsLettersAndResolvesTheDirection) {
    struct Case {
        std::string text;
        LetterCounts counts;
        LayoutDirection resolved;
    };
    const Case cases[] = {
        {"привет", {0, 6}, ruToEn},
        {"hello", {5, 0}, enToRu},
        {"123", {0, 0}, enToRu},
        {"", {0, 0}, enToRu},
        {"ab вг", {2, 2}, enToRu},  // a tie
        {"abв вгд", {2, 4}, ruToEn},
        {"e\u0301д", {0, 1}, ruToEn},  // a decomposed é is no ASCII letter
        {"д\u0301a", {1, 1}, enToRu},  // a Cyrillic letter with a mark is still Cyrillic
        {"\u2DE0\uA66E\u04C2\u0500", {0, 4}, ruToEn},  // all four Cyrillic blocks
        {"\u00E9\u03A9", {0, 0}, enToRu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutConverter::letterCounts(c.text), c.counts);
        EXPECT_EQ(LayoutConverter::resolveDirection(automatic, c.text), c.resolved);
    }
    EXPECT_EQ(LayoutConverter::resolveDirection(ruToEn, "hello"), ruToEn);
    EXPECT_EQ(LayoutConverter::resolveDirection(enToRu, "привет"), enToRu);
}

TEST(LayoutConverter, StoreKeyFoldsShiftAndCase) {
    struct Case {
        std::string text;
        std::string key;
    };
    const Case cases[] = {
        {"Hello:", "hello;"},
        {"<{}>", ",[]."},
        {"\"~±", "'`§"},
        {"ПРИВЕТ", "привет"},
        {"ЁЀЏ", "ёѐџ"},
        {"?!@#$%^&*()_+", "?!@#$%^&*()_+"},
        {"ѢҐ\u00C0", "ѣґ\u00E0"},
        {"ΟΔΟΣ", "οδοσ"},  // each character on its own: no final sigma
        {"Д\u0301", "д\u0301"},  // a letter with a mark keeps it
        {"\u0130", "i\u0307"},  // lowercases to two scalars, still one character
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutConverter::unshiftedKey(c.text), c.key) << c.text;
    }
}

// Store keys of ASCII and Russian text are lowercased without the Unicode library; they must agree with it.
TEST(LayoutConverter, StoreKeyLowercasesAsUnicodeDoes) {
    const std::string_view folded = "{}:\"<>~";
    for (char32_t scalar = 1; scalar < 0x0460; ++scalar) {
        if (scalar < 0x80 && folded.find(static_cast<char>(scalar)) != std::string_view::npos) {
            continue;
        }
        if (scalar == U'\u00B1') {
            continue;
        }
        const std::string s = utf8(scalar);
        EXPECT_EQ(LayoutConverter::unshiftedKey(s), unicode::lowercased(s))
            << "U+" << std::hex << static_cast<std::uint32_t>(scalar);
    }
}

TEST(LayoutConverter, SplitsAffixesNarrowAndWide) {
    struct Case {
        std::string text;
        AffixSplit narrow;
        AffixSplit wide;
    };
    const Case cases[] = {
        {"«слово»,", {"«", "слово", "»,"}, {"«", "слово", "»,"}},
        {"(word)", {"(", "word", ")"}, {"(", "word", ")"}},
        {"[word]", {"", "[word]", ""}, {"[", "word", "]"}},
        {"{x}", {"", "{x}", ""}, {"{", "x", "}"}},
        {"\"слово\"", {"", "\"слово\"", ""}, {"\"", "слово", "\""}},
        {"'x'", {"", "'x'", ""}, {"'", "x", "'"}},
        {"“x”", {"“", "x", "”"}, {"“", "x", "”"}},
        {"—слово—", {"—", "слово", "—"}, {"—", "слово", "—"}},
        {"(слово)…", {"(", "слово", ")…"}, {"(", "слово", ")…"}},
        {"a.b.", {"", "a.b", "."}, {"", "a.b", "."}},
        {"...", {"", "", "..."}, {"", "", "..."}},
        {"——", {"——", "", ""}, {"——", "", ""}},  // leading characters are taken first
        {"word.\u0301", {"", "word.\u0301", ""}, {"", "word.\u0301", ""}},  // a full stop with a mark is no full stop
        {"", {"", "", ""}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutConverter::splitPunctuation(c.text), c.narrow);
        EXPECT_EQ(LayoutConverter::splitPunctuationAndBrackets(c.text), c.wide);
    }
}

TEST(LayoutConverter, PunctuationSets) {
    struct Case {
        std::string character;
        bool opening;
        bool closing;
        bool openingBracketOrQuote;
    };
    const Case cases[] = {
        {"(", true, false, true},   {")", false, true, false},  {"[", false, false, true},
        {"]", false, false, false}, {"{", false, false, true},  {"}", false, false, false},
        {"«", true, false, true},   {"»", false, true, false},  {"“", true, false, true},
        {"”", false, true, false},  {"‘", true, false, true},   {"’", false, true, false},
        {"\"", false, false, true}, {"'", false, false, true},  {"—", true, true, true},
        {"–", true, true, true},    {".", false, true, false},  {"…", false, true, false},
        {"-", false, false, false}, {"„", false, false, false}, {"(\u0301", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(LayoutConverter::isOpeningPunctuation(c.character), c.opening);
        EXPECT_EQ(LayoutConverter::isClosingPunctuation(c.character), c.closing);
        EXPECT_EQ(LayoutConverter::isOpeningBracketOrQuote(c.character), c.openingBracketOrQuote);
    }
    for (const std::string& character : unicode::graphemes(".,!?;:)")) {
        EXPECT_TRUE(LayoutConverter::isClosingPunctuation(character)) << character;
    }
}

}  // namespace
}  // namespace orv
