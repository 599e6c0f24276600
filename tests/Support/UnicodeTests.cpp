#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::unicode {
namespace {

// Printable names for failure messages: the text itself is often invisible (marks, spaces, bad bytes).
std::string escaped(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // man ZWJ woman ZWJ girl
const std::string kRussianFlag = "\U0001F1F7\U0001F1FA";
const std::string kUsFlag = "\U0001F1FA\U0001F1F8";
const std::string kThumbsUpMedium = "\U0001F44D\U0001F3FD";
const std::string kKeycapOne = "1\uFE0F\u20E3";

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(UnicodeGraphemes, SplitsIntoUserPerceivedCharacters) {
    struct Case {
        std::string text;
        std::vector<std::string> clusters;
    };
    const Case cases[] = {
        {"", {}},
        {"abc", {"a", "b", "c"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"\n\r", {"\n", "\r"}},
        {"cafe\u0301", {"c", "a", "f", "e\u0301"}},
        {"e\u0301\u0323x", {"e\u0301\u0323", "x"}},
        {"\u0435\u0308\u0436", {"\u0435\u0308", "\u0436"}},  // е + diaeresis, ж
        {"\u0436\r\n\u00E9\u0451", {"\u0436", "\r\n", "\u00E9", "\u0451"}},
        {"\u1100\u1161\u11A8\uAC00", {"\u1100\u1161\u11A8", "\uAC00"}},  // Hangul jamo make one syllable
        {"\u0915\u093F\u0915", {"\u0915\u093F", "\u0915"}},              // Devanagari vowel sign
        {"\u0600\u0661\u0662", {"\u0600\u0661", "\u0662"}},              // Arabic number sign prepends
        {kFamily + "!", {kFamily, "!"}},
        {kRussianFlag + kUsFlag, {kRussianFlag, kUsFlag}},
        {"\U0001F1F7" + kUsFlag, {kRussianFlag.substr(0, 4) + kUsFlag.substr(0, 4), kUsFlag.substr(4)}},
        {"ok" + kThumbsUpMedium, {"o", "k", kThumbsUpMedium}},
        {kKeycapOne + "2", {kKeycapOne, "2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphemes(c.text), c.clusters) << escaped(c.text);
        EXPECT_EQ(graphemeCount(c.text), c.clusters.size()) << escaped(c.text);
    }
}

TEST(UnicodeGraphemes, PrefixAndSuffixCountClusters) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string prefix;
        std::string suffix;
    };
    const Case cases[] = {
        {"he\u0301llo", 2, "he\u0301", "lo"},
        {"he\u0301llo", 0, "", ""},
        {"ab\r\n", 1, "a", "\r\n"},
        {"\r\nab", 1, "\r\n", "b"},
        {kRussianFlag + kUsFlag, 1, kRussianFlag, kUsFlag},
        {kFamily + "x" + kThumbsUpMedium, 2, kFamily + "x", "x" + kThumbsUpMedium},
        {"\u0451\u0436", 5, "\u0451\u0436", "\u0451\u0436"},
        {"\u0436\r\n\u0451", 2, "\u0436\r\n", "\r\n\u0451"},
        {"\U0001D400\u0451\u0436", 2, "\U0001D400\u0451", "\u0451\u0436"},
        {"abc", 3, "abc", "abc"},
        {"abc", 4, "abc", "abc"},
        {"", 1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphemePrefix(c.text, c.count), c.prefix) << escaped(c.text) << " count " << c.count;
        EXPECT_EQ(graphemeSuffix(c.text, c.count), c.suffix) << escaped(c.text) << " count " << c.count;
    }
}

TEST(UnicodeNormalization, CanonicallyEquivalentTextsShareOneNfc) {
    struct Case {
        std::string a;
        std::string b;
        bool equivalent;
    };
    const Case cases[] = {
        {"\u0451", "\u0435\u0308", true},  // ё, е + combining diaeresis
        {"\u0439", "\u0438\u0306", true},  // й, и + combining breve
        {"\u0419", "\u0418\u0306", true},  // Й, И + combining breve
        {"caf\u00E9", "cafe\u0301", true},
        {"\u00C5", "\u212B", true},                // Å and the Angstrom sign
        {"q\u0307\u0323", "q\u0323\u0307", true},  // marks of different classes in either order
        {"\uAC00", "\u1100\u1161", true},          // Hangul syllable and its jamo
        {"\u0435", "\u0451", false},
        {"e\u0301", "e", false},
        {"abc", "abd", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isCanonicallyEquivalent(c.a, c.b), c.equivalent) << escaped(c.a) << " vs " << escaped(c.b);
        EXPECT_EQ(nfc(c.a) == nfc(c.b), c.equivalent) << escaped(c.a) << " vs " << escaped(c.b);
    }
}

TEST(UnicodeNormalization, NfcComposes) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"\u0435\u0308\u0436\u0438\u0306", "\u0451\u0436\u0439"},
        {"cafe\u0301", "caf\u00E9"},
        {"\u212B", "\u00C5"},
        {"q\u0307\u0323", "q\u0323\u0307"},
        {"plain ascii", "plain ascii"},
        {kFamily, kFamily},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nfc(c.input), c.expected) << escaped(c.input);
    }
}

TEST(UnicodeNormalization, PrefixAndSuffixMatchWholeCharactersUnderCanonicalEquivalence) {
    struct Case {
        std::string text;
        std::string part;
        bool prefix;
        bool suffix;
    };
    const Case cases[] = {
        {"caf\u00E9", "e\u0301", false, true},
        {"cafe\u0301", "\u00E9", false, true},
        {"cafe\u0301", "e", false, false},  // the mark belongs to the last character
        {"e\u0301t\u00E9", "\u00E9", true, true},
        {"\u0435\u0308\u0436", "\u0451", true, false},
        {"x\u0301", "\u0301", false, false},                   // a bare mark is no whole character of the text
        {kRussianFlag + kUsFlag, "\U0001F1FA", false, false},  // half of a flag
        {kRussianFlag + kUsFlag, kUsFlag, false, true},
        {"ab", "ab", true, true},
        {"ab", "abc", false, false},
        {"ab", "", true, true},
        {"", "a", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasGraphemePrefix(c.text, c.part), c.prefix) << escaped(c.text) << " / " << escaped(c.part);
        EXPECT_EQ(hasGraphemeSuffix(c.text, c.part), c.suffix) << escaped(c.text) << " / " << escaped(c.part);
    }
}

TEST(UnicodeCase, DefaultFullMappings) {
    struct Case {
        std::string text;
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"\u041F\u0440\u0438\u0432\u0435\u0442", "\u043F\u0440\u0438\u0432\u0435\u0442",
         "\u041F\u0420\u0418\u0412\u0415\u0422"},                                              // Привет
        {"\u0401\u0436\u0418\u043A", "\u0451\u0436\u0438\u043A", "\u0401\u0416\u0418\u041A"},  // ЁжИк
        {"Stra\u00DFe", "stra\u00DFe", "STRASSE"},
        {"\uFB01x", "\uFB01x", "FIX"},                                                         // fi ligature
        {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2", "\u039F\u0394\u039F\u03A3"},  // final sigma
        {"\u0130", "i\u0307", "\u0130"},       // no Turkish rules in root
        {"\u0390", "\u0390", "\u03AA\u0301"},  // upper form decomposes; the result is composed again
        {repeated("\u0390", 8), repeated("\u0390", 8), repeated("\u03AA\u0301", 8)},  // grows threefold
        {"MiXeD 42", "mixed 42", "MIXED 42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lowercased(c.text), c.lower) << escaped(c.text);
        EXPECT_EQ(uppercased(c.text), c.upper) << escaped(c.text);
    }
}

TEST(UnicodeCase, ComparisonFoldsCaseAndCanonicalDifferences) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    const Case cases[] = {
        {"Hello", "hELLO", true},
        {"hello", "help", false},
        {"a", "ab", false},
        {"Stra\u00DFe", "STRASSE", true},
        {"\u1E9E", "ss", true},      // capital sharp s
        {"\u03C3", "\u03C2", true},  // σ and final ς
        {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C3", true},
        {"\u0401\u0416", "\u0451\u0436", true},        // ЁЖ, ёж
        {"\u0401\u0416", "\u0435\u0308\u0416", true},  // case and composition at once
        {"\u0451", "\u0435", false},
        {"K", "\u212A", true},                         // Kelvin sign
        {"\u1FB3\u0301", "\u03B1\u0301\u0345", true},  // ypogegrammeni before or after the accent
        {"\u1FBC", "\u1FB3", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalsIgnoringCase(c.a, c.b), c.equal) << escaped(c.a) << " vs " << escaped(c.b);
        EXPECT_EQ(caseFolded(c.a) == caseFolded(c.b), c.equal) << escaped(c.a) << " vs " << escaped(c.b);
    }
}

TEST(UnicodeCase, DiacriticsFallAwayOnlyFromDecomposableLetters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"\u0401\u0451\u0439\u0419", "\u0415\u0435\u0438\u0418"},  // Ёёйй keep their case
        {"\u00C9t\u00E9 cafe\u0301", "Ete cafe"},
        {"\u1EC7", "e"},                               // two marks on one letter
        {"\u00F8\u0142\u00DF", "\u00F8\u0142\u00DF"},  // no decomposition
        {"plain ascii", "plain ascii"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutDiacritics(c.text), c.expected) << escaped(c.text);
    }
}

TEST(UnicodeTrim, RemovesWhiteSpaceAndLineBreaksAtBothEnds) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {" \t\n word \r\n", "word"},
        {"\u00A0\u0441\u043B\u043E\u0432\u043E\u3000", "\u0441\u043B\u043E\u0432\u043E"},
        {"\u2028x\u2029\u0085", "x"},
        {"\u2003a b\u202F", "a b"},
        {"\u200Bz\u200B", "\u200Bz\u200B"},  // zero width space is not white space
        {" \u00A0\u3000 ", ""},
        {"", ""},
        // Broken bytes at an edge are content, read from either end.
        {"a \xE3\x80 ", "a \xE3\x80"},
        {" \x80"
         "a",
         "\x80"
         "a"},
        {"\xE3\x80\x80\x80", "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimmed(c.text), c.expected) << escaped(c.text);
    }
}

TEST(UnicodeScalars, DecodeAndEncodeEverySequenceLength) {
    const char32_t boundaries[] = {0x0,    0x7F,   0x80,   0x416,   0x7FF,   0x800,   0xD7FF,
                                   0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x1D400, 0x10FFFF};
    std::string text;
    for (const char32_t scalar : boundaries) {
        appendUtf8(text, scalar);
    }
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(scalars(text), std::u32string(std::begin(boundaries), std::end(boundaries)));

    for (const char32_t notAScalar : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string out;
        appendUtf8(out, notAScalar);
        EXPECT_EQ(out, "\uFFFD") << std::hex << static_cast<unsigned long>(notAScalar);
    }
}

TEST(UnicodeScalars, FirstScalar) {
    struct Case {
        std::string text;
        std::optional<char32_t> expected;
    };
    const Case cases[] = {
        {"", std::nullopt}, {"a", U'a'},         {"\u0416\u0436", U'\u0416'}, {kThumbsUpMedium, U'\U0001F44D'},
        {"e\u0301", U'e'},  {"\xD0", U'\uFFFD'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstScalar(c.text), c.expected) << escaped(c.text);
    }
}

TEST(UnicodeProperties, AlphabeticCaseWhiteSpaceAndNumericType) {
    struct Case {
        char32_t scalar;
        bool alphabetic;
        bool lowercase;
        bool uppercase;
        bool whiteSpace;
        NumericType numeric;
    };
    const Case cases[] = {
        {U'a', true, true, false, false, NumericType::none},
        {U'\u0416', true, false, true, false, NumericType::none},   // Ж
        {U'\u0451', true, true, false, false, NumericType::none},   // ё
        {U'\u05D0', true, false, false, false, NumericType::none},  // Hebrew alef has no case
        {U'7', false, false, false, false, NumericType::decimal},
        {U'\u0663', false, false, false, false, NumericType::decimal},  // Arabic-Indic three
        {U'\u00B2', false, false, false, false, NumericType::digit},    // superscript two
        {U'\u216B', true, false, true, false,
         NumericType::numeric},  // Roman numeral twelve: an uppercase letter number
        {U'\u00BD', false, false, false, false, NumericType::numeric},  // one half
        {U'\t', false, false, false, true, NumericType::none},
        {U'\r', false, false, false, true, NumericType::none},
        {U' ', false, false, false, true, NumericType::none},
        {U'\u0008', false, false, false, false, NumericType::none},  // backspace
        {U'\u001F', false, false, false, false, NumericType::none},  // unit separator: a separator, but no space
        {U'\u00A0', false, false, false, true, NumericType::none},
        {U'\u2028', false, false, false, true, NumericType::none},
        {U'\u200B', false, false, false, false, NumericType::none},
        {U'_', false, false, false, false, NumericType::none},
        {char32_t{0x110000}, false, false, false, false, NumericType::none},
    };
    for (const auto& c : cases) {
        const auto code = static_cast<unsigned long>(c.scalar);
        EXPECT_EQ(isAlphabetic(c.scalar), c.alphabetic) << std::hex << code;
        EXPECT_EQ(isLowercase(c.scalar), c.lowercase) << std::hex << code;
        EXPECT_EQ(isUppercase(c.scalar), c.uppercase) << std::hex << code;
        EXPECT_EQ(isWhiteSpace(c.scalar), c.whiteSpace) << std::hex << code;
        EXPECT_EQ(numericType(c.scalar), c.numeric) << std::hex << code;
    }
}

TEST(UnicodeProperties, LineBreaksAreTheCharactersThatEndALine) {
    for (const char32_t scalar : {U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u2028', U'\u2029'}) {
        EXPECT_TRUE(isLineBreak(scalar)) << std::hex << static_cast<unsigned long>(scalar);
    }
    // Spaces of every width are white space but let the line go on.
    for (const char32_t scalar : {U' ', U'\t', U'\u00A0', U'\u3000', U'\u200B', U'a', char32_t{0x110000}}) {
        EXPECT_FALSE(isLineBreak(scalar)) << std::hex << static_cast<unsigned long>(scalar);
    }
}

TEST(UnicodeUtf16, OffsetsConvertOnlyAtCharacterBoundaries) {
    struct Case {
        std::string text;
        std::size_t utf16Length;
        std::vector<std::pair<std::size_t, std::size_t>> boundaries;  // UTF-16 offset, UTF-8 offset
        std::vector<std::size_t> utf16Inside;
        std::vector<std::size_t> utf8Inside;
    };
    const Case cases[] = {
        // a, grinning face, b, mathematical bold capital A
        {"a\U0001F600b\U0001D400", 6, {{0, 0}, {1, 1}, {3, 5}, {4, 6}, {6, 10}}, {2, 5, 7}, {2, 3, 4, 7, 11}},
        {"\u0416x", 2, {{0, 0}, {1, 2}, {2, 3}}, {3}, {1, 4}},
        {kThumbsUpMedium, 4, {{0, 0}, {2, 4}, {4, 8}}, {1, 3, 5}, {1, 5, 9}},
        {"", 0, {{0, 0}}, {1}, {1}},
        // a truncated sequence is one replacement character, one unit
        {"\xE0\xA0"
         "z",
         2,
         {{0, 0}, {1, 2}, {2, 3}},
         {3},
         {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.utf16Length) << escaped(c.text);
        for (const auto& [utf16, utf8] : c.boundaries) {
            EXPECT_EQ(utf16OffsetToUtf8(c.text, utf16), utf8) << escaped(c.text) << " utf16 " << utf16;
            EXPECT_EQ(utf8OffsetToUtf16(c.text, utf8), utf16) << escaped(c.text) << " utf8 " << utf8;
        }
        for (const std::size_t utf16 : c.utf16Inside) {
            EXPECT_EQ(utf16OffsetToUtf8(c.text, utf16), std::nullopt) << escaped(c.text) << " utf16 " << utf16;
        }
        for (const std::size_t utf8 : c.utf8Inside) {
            EXPECT_EQ(utf8OffsetToUtf16(c.text, utf8), std::nullopt) << escaped(c.text) << " utf8 " << utf8;
        }
    }
}

TEST(UnicodeUtf16, CodeUnitsRoundTripAndLoneSurrogatesBecomeReplacements) {
    const std::string text = "a\U0001F600\u0436";
    const std::u16string units = utf16Units(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0xD83D, 0xDE00, 0x0436}));
    EXPECT_EQ(fromUtf16Units(units), text);
    EXPECT_EQ(utf16Units("\xE0\xA0z"), (std::u16string{0xFFFD, u'z'}));

    struct Case {
        std::u16string units;
        std::string text;
    };
    const Case cases[] = {
        {{u'a', 0xD83D}, "a\uFFFD"},                     // cut after the high half
        {{0xDE00, u'b'}, "\uFFFDb"},                     // cut before the low half
        {{0xDE00, 0xD83D}, "\uFFFD\uFFFD"},              // halves in the wrong order
        {{0xD83D, 0xD83D, 0xDE00}, "\uFFFD\U0001F600"},  // a lone high half before a pair
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromUtf16Units(c.units), c.text) << escaped(c.text);
    }
}

TEST(UnicodeRepair, EachMaximalSubpartBecomesOneReplacement) {
    struct Case {
        std::string bytes;
        std::string repaired;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\u0451\u0436" + kFamily + "\uFFFD", "\u0451\u0436" + kFamily + "\uFFFD"},
        {"a\xD0", "a\uFFFD"},  // truncated at the end
        {"\xE2\x82", "\uFFFD"},
        {"\xF0\x9F\x98"
         "b",
         "\uFFFD"
         "b"},  // truncated four-byte sequence
        {"\xE2\x82"
         "\xE2\x82\xAC",
         "\uFFFD\u20AC"},                                  // truncated, then a complete one
        {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong "/"
        {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},            // overlong three-byte "/"
        {"\xF0\x80\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong four-byte "/"
        {"x\x80y\xBF", "x\uFFFDy\uFFFD"},                  // lone continuation bytes
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // encoded surrogate U+D800
        {"\xED\x9F\xBF", "\uD7FF"},                        // just below the surrogates
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
        {"\xFE\xFF", "\uFFFD\uFFFD"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(repairUtf8(c.bytes), c.repaired) << escaped(c.bytes);
        EXPECT_EQ(isValidUtf8(c.bytes), c.bytes == c.repaired) << escaped(c.bytes);
        EXPECT_TRUE(isValidUtf8(c.repaired)) << escaped(c.bytes);
    }
}

// Every function reads ill-formed bytes the way repairUtf8 writes them: new text comes out repaired, cut
// text keeps its own bytes, and counts agree with the repaired text.
TEST(UnicodeRepair, IllFormedInputReadsAsReplacementCharacters) {
    const std::string inputs[] = {
        "\xD0",
        "\xD0\u0301",  // a combining mark joins the replacement character
        "\xF0\x9F\x98"
        "ab",
        "\u041F\xC0\xAF\u0420",
        "\xED\xA0\x80\xE0\x80",
        "\u0435\xFF\u0308",
        "a\r\x80\n",
    };
    for (const auto& input : inputs) {
        const std::string repaired = repairUtf8(input);
        std::string joined;
        for (const auto& cluster : graphemes(input)) {
            joined += cluster;
        }
        EXPECT_EQ(joined, input) << escaped(input);
        EXPECT_EQ(graphemeCount(input), graphemeCount(repaired)) << escaped(input);
        EXPECT_EQ(utf16Length(input), utf16Length(repaired)) << escaped(input);
        EXPECT_EQ(scalars(input), scalars(repaired)) << escaped(input);
        EXPECT_EQ(nfc(input), nfc(repaired)) << escaped(input);
        EXPECT_EQ(lowercased(input), lowercased(repaired)) << escaped(input);
        EXPECT_EQ(uppercased(input), uppercased(repaired)) << escaped(input);
        EXPECT_EQ(caseFolded(input), caseFolded(repaired)) << escaped(input);
        EXPECT_EQ(withoutDiacritics(input), withoutDiacritics(repaired)) << escaped(input);
        EXPECT_TRUE(isValidUtf8(nfc(input))) << escaped(input);
        EXPECT_TRUE(isCanonicallyEquivalent(input, repaired)) << escaped(input);
    }
}

TEST(UnicodeCalendar, FirstWeekdayFollowsTheLocalesRegion) {
    constexpr int kSunday = 1;
    constexpr int kMonday = 2;
    constexpr int kSaturday = 7;
    const std::pair<const char*, int> cases[] = {
        {"en_US.UTF-8", kSunday},
        {"en-US", kSunday},
        {"en_GB.UTF-8", kMonday},
        {"ru_RU.UTF-8", kMonday},
        {"ru", kMonday},  // no region: the language's usual one
        {"pt_BR", kSunday},
        {"ar_EG.UTF-8", kSaturday},
        {"sr_RS.UTF-8@latin", kMonday},
        {"", kMonday},
        {"C", kMonday},
        {"POSIX", kMonday},
        {"C.UTF-8", kMonday},
        {"no such locale", kMonday},
        {"xx_ZZ", kMonday},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(firstWeekday(name), expected) << name;
    }
}

}  // namespace
}  // namespace orv::unicode
