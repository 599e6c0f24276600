#include "Vocabulary/CorrectionPolicy.hpp"

#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(CorrectionPolicy, TrailingPunctuation) {
    const std::string trailing = ".,!?;:)]}\u2026\u2014\u2013\u00BB\"'\u201D\u2019";
    const auto members = unicode::graphemes(trailing);
    EXPECT_EQ(members.size(), 17u);
    for (const std::string& character : members) {
        EXPECT_TRUE(CorrectionPolicy::isTrailingPunctuation(character)) << character;
    }
    // Opening forms, lookalikes, a full stop with a combining acute, two characters and none.
    const std::string others[] = {"(", "[", "{", "\u00AB", "\u201C", "\u2018", "-", "\u2212", "\u201E",
                                  ".\u0301", "..", "a", ""};
    for (const std::string& character : others) {
        EXPECT_FALSE(CorrectionPolicy::isTrailingPunctuation(character)) << character;
    }
}

}  // namespace
}  // namespace orv
