#include "Stats/ImpactPrivacyFilter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(ImpactPrivacyFilter, NormalizedWordIgnoresCaseAndDiacritics) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"  Привет\n", "привет"},
        {"ЁЛКА", "елка"},
        {"ёлка", "елка"},
        {"Йод", "иод"},
        {"Éclair", "eclair"},
        {"Straße", "strasse"},
        {" \t", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactPrivacyFilter::normalizedWord(c.text), c.expected) << c.text;
    }
}

TEST(ImpactPrivacyFilter, DomainLikeText) {
    struct Case {
        std::string text;
        bool domainLike;
    };
    const Case cases[] = {
        {"example.com", true},
        {"example.com).", true},
        {"\"mail.example.org\"", true},
        {"sub-domain.example.co", true},
        {"пример.рф", true},
        {"(example.com", false},
        {"example.c0m", false},
        {"example.c", false},
        {"example..com", false},
        {"example. com", false},
        {"user@example.com", false},
        {"example", false},
        {".com", false},
        {"example.com/path", false},
        {"end.", false},
        {"a." + repeated("b", 24), true},
        {"a." + repeated("b", 25), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactPrivacyFilter::isDomainLike(c.text), c.domainLike) << c.text;
    }
}

TEST(ImpactPrivacyFilter, DigitHeavyMeansMoreThanThreeTenths) {
    struct Case {
        const char* text;
        bool digitHeavy;
    };
    const Case cases[] = {
        {"abc1", false},        // 0.25
        {"ab12", true},         // 0.5
        {"abcd123", true},      // about 0.43
        {"abcdefg123", false},  // exactly 0.3
        {"ab½", true},          // a vulgar fraction is a number too
        {"ab٣", true},          // and so is an Arabic-Indic digit
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactPrivacyFilter::isDigitHeavy(c.text), c.digitHeavy) << c.text;
    }
}

TEST(ImpactPrivacyFilter, Words) {
    struct Case {
        std::string text;
        bool allowed;
    };
    const Case cases[] = {
        {"ghbdtn", true},
        {"привет", true},
        {"ab", true},
        {repeated("я", 24), true},
        {"don't", true},
        {"e-mail", true},
        {"  word\n", true},
        {"a", false},
        {repeated("я", 25), false},
        {"a@b", false},
        {"HTTP://x", false},
        {"Https://x", false},
        {"WWW.thing", false},
        {"example.com", false},
        {"a/b", false},
        {"a\\b", false},
        {"12345", false},
        {"!!!", false},
        {"two\nlines", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactPrivacyFilter::isWordAllowed(c.text), c.allowed) << c.text;
    }
    EXPECT_TRUE(ImpactPrivacyFilter::isWordPairAllowed("ghbdtn", "привет"));
    EXPECT_FALSE(ImpactPrivacyFilter::isWordPairAllowed("ghbdtn", "при/вет"));
}

TEST(ImpactPrivacyFilter, ExampleSides) {
    struct Case {
        std::string text;
        bool allowed;
    };
    const Case cases[] = {
        {"ghbdtn rfr ltkf", true},
        {repeated("x", 80), true},
        {repeated("x", 81), false},
        {"  a  ", true},
        {repeated(" ", 40) + repeated("x", 41), false},  // 81 before trimming
        {"\nline\r\n", true},
        {"two\nlines", false},
        {"two\u2028lines", false},
        {"write to me@example", false},
        {"Www.example", false},
        {"see example.com", true},  // a space: not a host name
        {"example.com", false},
        {"12345 ab", false},
        {"   ", false},
        {"", false},
        {"a/b path", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactPrivacyFilter::isExampleTextAllowed(c.text), c.allowed) << c.text;
    }
    EXPECT_TRUE(ImpactPrivacyFilter::isExampleAllowed("ghbdtn", "привет"));
    EXPECT_FALSE(ImpactPrivacyFilter::isExampleAllowed("ghbdtn", "при\nвет"));
    EXPECT_FALSE(ImpactPrivacyFilter::isExampleAllowed("@", "привет"));
}

}  // namespace
}  // namespace orv
