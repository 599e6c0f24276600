#include "Detection/LanguageDetector.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LanguageDetector, SkipReasons) {
    struct Case {
        const char* token;
        std::optional<SkipReason> expected;
    };
    const Case cases[] = {
        {"http://x", SkipReason::urlLike},
        {"HTTPS://example", SkipReason::urlLike},
        {"www.abc", SkipReason::urlLike},
        {"a/b.c", SkipReason::urlLike},
        {"abc.def", SkipReason::urlLike},       // two runs, the last of 2 to 24 letters
        {"abc.d", std::nullopt},                // a one-letter last run is not a domain
        {"abc..def", std::nullopt},             // an empty part
        {"k.lb", std::nullopt},                 // люди typed on the US layout
        {"k.lb,", std::nullopt},                // trailing punctuation is trimmed before the test
        {"me@host.io", SkipReason::emailLike},
        {"@host.io", std::nullopt},             // one part once empty parts are dropped
        {"me@host", std::nullopt},              // no "." after the "@"
        {"snake_case", SkipReason::codeLike},
        {"a::b", SkipReason::codeLike},
        {"x->y", SkipReason::codeLike},
        {"camelCase", SkipReason::codeLike},
        {"ChatGPT", std::nullopt},              // a brand of the word lists is never code
        {"abcDef12", SkipReason::codeLike},     // lowercase then uppercase is code before anything else
        {"Abcdef1!", SkipReason::passwordLike}, // 8 characters with upper, lower, digit and other
        {"Abcde1!", SkipReason::containsDigits},  // 7 characters: not password-like
        {"b2b", std::nullopt},                  // an acronym, known although it holds digits
        {"x7", SkipReason::containsDigits},     // digits are tested before length
        {"!!!", SkipReason::noLetters},
        {"", SkipReason::noLetters},
        {"zq", SkipReason::tooShort},
        {"go", std::nullopt},                   // a known English word
        {"ye", std::nullopt},                   // converts to the known Russian word "ну"
        {"ghbdtn", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageDetector::skipReason(c.token), c.expected) << c.token;
    }
}

TEST(LanguageDetector, CharacterClasses) {
    using namespace LanguageDetector;
    struct Case {
        const char* text;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"abc", kLowercase},
        {"ABC", kUppercase},
        {"Привет", kLowercase | kUppercase},
        {"12", kNumber},
        {"½", kNumber},
        {"a b", kLowercase | kOther},
        {"\u05D0\u05D1", 0},                 // letters without case add nothing
        {"e\u0301E\u0301", kLowercase | kUppercase},  // characters of several scalars
        {"aB1.", kLowercase | kUppercase | kNumber | kOther},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterClasses(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace orv
