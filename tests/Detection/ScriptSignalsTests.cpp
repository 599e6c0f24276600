#include "Detection/ScriptSignals.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

TEST(MixedAlphabetSignal, Scores) {
    struct Case {
        const char* word;
        Language language;
        double expected;
    };
    const Case cases[] = {
        {"", Language::english, 0.0},
        {"", Language::russian, 0.0},
        {"hello", Language::russian, 0.05},   // more foreign than own characters
        {"привет", Language::english, 0.05},
        {"a", Language::english, 0.7},        // ratio 1, a vowel, no pairs
        {"x", Language::english, 0.5375},     // no vowel among fewer than three letters
        // Four own letters, three vowels (0.75, the upper bound itself): full vowel score; of the pairs
        // "ae" "ea" "at", two are common.
        {"aeat", Language::english, 0.45 + 0.25 + 0.35 * 2 / 3},
        // Four vowels of four (above 0.75): 0.55; "ea" is common, "ao" "oe" are not.
        {"eaoe", Language::english, 0.45 + 0.25 * 0.55 + 0.35 / 3},
        // A digit lowers the ratio and is neither vowel nor consonant: own 2 of 3, one vowel.
        {"a1b", Language::english, 0.45 * 2 / 3 + 0.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MixedAlphabetSignal::score(c.word, c.language, false), c.expected, 1e-12) << c.word;
    }
    // A tie between own and foreign characters does not take the early exit.
    EXPECT_NE(MixedAlphabetSignal::score("aб", Language::english, false), 0.05);
}

TEST(MixedAlphabetSignal, Components) {
    struct Case {
        const char* word;
        Language language;
        double cluster;
    };
    const Case clusters[] = {
        {"astr", Language::english, 0.0},       // three consonants in a row
        {"astrd", Language::english, 0.12},
        {"astrdk", Language::english, 0.25},
        {"astrdkm", Language::english, 0.35},
        {"str-dkm", Language::english, 0.0},    // a hyphen ends the run
        {"вздрст", Language::russian, 0.35},
    };
    for (const Case& c : clusters) {
        EXPECT_DOUBLE_EQ(MixedAlphabetSignal::consonantClusterPenalty(c.word, c.language), c.cluster) << c.word;
    }
    EXPECT_DOUBLE_EQ(MixedAlphabetSignal::commonBigramRatio("the", Language::english), 1.0);
    EXPECT_DOUBLE_EQ(MixedAlphabetSignal::commonBigramRatio("t", Language::english), 0.0);
    EXPECT_DOUBLE_EQ(MixedAlphabetSignal::impossibleBigramPenalty("qjab", Language::english), 0.4 / 3);
    EXPECT_DOUBLE_EQ(MixedAlphabetSignal::impossibleBigramPenalty("ЪЬ", Language::russian), 0.4);
}

TEST(MixedAlphabetSignal, NgramAdjustmentMovesTheScoreByAtMostFifteenHundredths) {
    for (const char* word : {"hello", "ghbdtn", "привет", "руддщ", "zzzzzz", "a"}) {
        for (const Language language : {Language::english, Language::russian}) {
            const double off = MixedAlphabetSignal::score(word, language, false);
            const double on = MixedAlphabetSignal::score(word, language, true);
            EXPECT_LE(std::abs(on - off), 0.15 + 1e-12) << word;
            EXPECT_GE(on, 0.0);
            EXPECT_LE(on, 1.0);
        }
    }
    EXPECT_GT(MixedAlphabetSignal::ngramAdjustment("hello", Language::english), 0.0);
}

TEST(ConsonantRunSignal, RunsAndScores) {
    struct Case {
        const char* text;
        std::size_t run;
        double score;
    };
    const Case cases[] = {
        {"strengths", 5, 0.7}, {"STRENGTHS", 5, 0.7}, {"rhythm", 3, 0.3},
        {"", 0, 0.0},          {"ghbdtn", 6, 1.0},   {"bcdfghj", 7, 1.0},
        {"дом", 0, 0.0},       {"ab-cd", 2, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsonantRunSignal::longestConsonantRun(c.text), c.run) << c.text;
        EXPECT_DOUBLE_EQ(ConsonantRunSignal::score(c.run), c.score) << c.text;
    }
}

TEST(Language, StoredNames) {
    EXPECT_EQ(fromString<Language>("russian"), Language::russian);
    EXPECT_EQ(fromString<Language>("Russian"), std::nullopt);
    EXPECT_EQ(toString(Language::english), "english");
}

}  // namespace
}  // namespace orv
