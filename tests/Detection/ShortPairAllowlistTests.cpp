#include "Detection/ShortPairAllowlist.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ShortPairAllowlist, LooksUpTheTypedWordIgnoringCase) {
    struct Case {
        const char* word;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"yt", "не"},  {"YT", "не"},    {"Yt", "не"},   {"рш", "hi"}, {"РШ", "hi"}, {"d", "в"},  {"D", "в"},
        {",jn", "бот"}, {",JN", "бот"}, {"yr", std::nullopt}, {"ytt", std::nullopt}, {"y", std::nullopt},
        {"", std::nullopt}, {"не", std::nullopt}, {"jn", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortPairAllowlist::suggestion(c.word), c.expected) << c.word;
    }
}

}  // namespace
}  // namespace orv
