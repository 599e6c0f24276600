#include "Engine/KnownWord.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(KnownWord, AffixesAroundAWordAreIgnored) {
    struct Case {
        std::string token;
        bool known;
    };
    const Case cases[] = {
        {"", false},
        {"\u00ABпривет\u00BB,", true},  // « taken off the front, the comma and » off the end
        {"[hello]", true},              // brackets and straight quotes come off only in the wide split
        {"'hello'", true},
        {"...", false},                 // all affixes: no core to look up
        {"(ghbdtn)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isKnownWordIgnoringAffixes(c.token), c.known) << c.token;
    }
}

}  // namespace
}  // namespace orv
