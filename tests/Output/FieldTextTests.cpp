#include "Output/FieldText.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace orv::fieldtext {
namespace {

// "a", grinning face (two units), "b"
const std::string kText = "a\U0001F600b";

TEST(FieldText, CutsAtCodeUnitsAndRepairsHalvesOfPairs) {
    EXPECT_EQ(prefixBefore(kText, 3), "a\U0001F600");
    EXPECT_EQ(prefixBefore(kText, 2), "a\uFFFD");
    EXPECT_EQ(prefixBefore(kText, -4), "");
    EXPECT_EQ(prefixBefore(kText, 40), kText);
    EXPECT_EQ(clampedLocation(kText, 40), 4);
    EXPECT_EQ(clampedLocation(kText, -1), 0);

    struct Case {
        std::int64_t location;
        std::int64_t length;
        std::optional<std::string> slice;
    };
    const Case cases[] = {
        {1, 2, "\U0001F600"}, {2, 2, "\uFFFDb"},     {0, 4, kText},         {4, 0, ""},
        {3, 2, std::nullopt}, {-1, 2, std::nullopt}, {1, -1, std::nullopt}, {5, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slice(kText, c.location, c.length), c.slice) << c.location << "+" << c.length;
    }
}

TEST(FieldText, SplicesInsideTheValueOnly) {
    const auto spliced = splice(kText, 1, 2, "\U0001F601\U0001F602");
    ASSERT_TRUE(spliced);
    EXPECT_EQ(spliced->value, "a\U0001F601\U0001F602b");
    EXPECT_EQ(spliced->caret, 5);
    EXPECT_EQ(splice(kText, 3, 2, "x"), std::nullopt);
    EXPECT_EQ(splice(kText, -1, 1, "x"), std::nullopt);
}

}  // namespace
}  // namespace orv::fieldtext
