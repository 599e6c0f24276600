#include "Settings/LearnedPairValidation.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(LearnedPairValidation, AcceptsOnlyPairsWorthLearning) {
    struct Case {
        const char* why;
        std::string typed;
        std::string correction;
        bool isExplicit;
        bool expected;
    };
    const std::string longTyped(64, 'a');
    std::string longCorrection;
    for (int letter = 0; letter < 64; ++letter) {
        longCorrection += "ф";
    }
    const Case cases[] = {
        {"wrong layout", "ghbdtn", "привет", false, true},
        {"typing error", "teh", "the", false, true},
        {"Russian layout for an English word", "рщьу", "home", false, true},
        {"digits kept", "ghbdtn2", "привет2", false, true},
        {"same trailing punctuation", "ghbdtn.", "привет.", false, true},
        {"64 characters", longTyped, longCorrection, false, true},

        {"equal", "ghbdtn", "ghbdtn", true, false},
        {"canonically equal", "Cafe\u0301s", "Caf\u00e9s", true, false},
        {"one character", "a", "ф", true, false},
        {"one character with a mark", "x\u0301", "чя", true, false},
        {"65 characters", longTyped + "a", longCorrection + "ф", true, false},
        {"no letter or number", "%%", "$$", true, false},
        {"space", "ghb dtn", "при вет", true, false},
        {"next line", "ghb\u0085dtn", "привет", true, false},
        {"paragraph separator", "ghbdtn", "привет\u2029", true, false},
        {"address", "name@host", "тфьуЭрщые", true, false},
        {"mixed scripts in the correction", "ghbdtn", "приветhi", true, false},
        {"same script with an apostrophe", "don't", "dont", true, false},
        {"same script with a hyphen", "ghbdtn-", "ghbdtn", true, false},
        {"trailing punctuation changed", "ghbdtn.", "привет!", true, false},
        {"leading punctuation changed", "«ghbdtn", "(привет", true, false},
        {"Russian word into Latin gibberish", "привет", "ghbdtn", true, false},
        {"Russian word into Latin gibberish, any case", "Привет", "GHBDTN", true, false},
        {"ю into a full stop", "сюда", "c.lf", true, false},
        {"ю into a full stop before a known word", "нуыю", "yes.", false, true},
        {"capital abbreviation into gibberish", "ЖКХ", "qzx", true, false},
        {"capital abbreviation with a marked letter", "Ж\u0301КХ", "qzx", true, false},
        {"lowercase is no abbreviation", "жкх", "qzx", false, true},
        {"abbreviation with a hyphen", "ЖК-Х", "qzx", false, true},
        {"short pair into an unknown word", "xz", "чя", false, false},
        {"short pair asked for", "xz", "чя", true, true},
        {"short pair into a known Russian word", "ye", "ну", false, true},
        {"short pair into a known word after punctuation", "ye!", "ну!", false, true},
        {"web address typed", "www.ghbdtn", "ццц.привет", true, false},
        {"web address typed, any case", "HTTPS://ghbdtn", "РЕЕЗЫЖ..привет", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LearnedCorrections::isLearnablePair(c.typed, c.correction, c.isExplicit), c.expected) << c.why;
    }
}

}  // namespace
}  // namespace orv
