#include "Support/StrictJson.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace orv {
namespace {

using StrictJson::BeyondRange;
using StrictJson::IntegerRule;
using StrictJson::Json;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr IntegerRule kSaturating{kMin, kMax, BeyondRange::saturates};
constexpr IntegerRule kStrict{kMin, kMax, BeyondRange::fails};
constexpr IntegerRule kCount{1, kMax, BeyondRange::saturates};
constexpr IntegerRule kUnsigned32{0, 4294967295, BeyondRange::fails};

std::optional<std::int64_t> integerOf(const Json& value, IntegerRule rule) {
    return StrictJson::attempt(value, [rule](const Json& json) { return StrictJson::integer(json, rule); });
}

TEST(StrictJson, WholeNumbersFollowTheirRangeRule) {
    struct Case {
        const char* text;
        IntegerRule rule;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"7", kStrict, 7},
        {"-7", kStrict, -7},
        {"7.0", kStrict, 7},
        {"-0.0", kStrict, 0},
        {"7e2", kStrict, 700},
        {"7.5", kSaturating, std::nullopt},
        {"1e-300", kSaturating, std::nullopt},
        {"9223372036854775807", kStrict, kMax},
        {"9223372036854775808", kStrict, std::nullopt},
        {"9223372036854775808", kSaturating, kMax},
        {"18446744073709551615", kSaturating, kMax},
        {"-9223372036854775808", kStrict, kMin},
        {"-9223372036854775808.0", kStrict, kMin},
        {"-9.3e18", kStrict, std::nullopt},
        {"-1e19", kSaturating, kMin},
        {"9223372036854775807.0", kStrict, std::nullopt},
        {"1e300", kSaturating, kMax},
        {"1e300", kStrict, std::nullopt},
        {"0", kCount, 1},
        {"-3", kCount, 1},
        {"4294967295", kUnsigned32, 4294967295},
        {"4294967296", kUnsigned32, std::nullopt},
        {"-1", kUnsigned32, std::nullopt},
        {R"("7")", kSaturating, std::nullopt},
        {"true", kSaturating, std::nullopt},
        {"null", kSaturating, std::nullopt},
        {"[7]", kSaturating, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(integerOf(Json::parse(c.text), c.rule), c.expected) << c.text;
    }
    // JSON built in code may hold what no parsed text does.
    EXPECT_EQ(integerOf(Json(std::nan("")), kSaturating), std::nullopt);
    EXPECT_EQ(integerOf(Json(INFINITY), kSaturating), std::nullopt);
    EXPECT_EQ(integerOf(Json(std::int64_t{-5}), kUnsigned32), std::nullopt);
}

// A failure names the field path in our own key names; absent and null members are both no value.
TEST(StrictJson, FieldsNameWhereDecodingFailed) {
    const auto read = [](const Json& json) {
        const Json& object = StrictJson::object(json);
        std::int64_t optional = -1;
        StrictJson::optionalField(object, "optional", optional,
                                  [](const Json& value) { return StrictJson::integer(value, kStrict); });
        const double inner = StrictJson::requiredField(object, "outer", [](const Json& value) {
            return StrictJson::requiredField(StrictJson::object(value), "inner", StrictJson::number);
        });
        return optional + static_cast<std::int64_t>(inner);
    };
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
        const char* failedField;
    };
    const Case cases[] = {
        {R"({"outer":{"inner":2}})", 1, ""},
        {R"({"outer":{"inner":2},"optional":null})", 1, ""},
        {R"({"outer":{"inner":2},"optional":5})", 7, ""},
        {R"({"outer":{"inner":2},"optional":5.5})", std::nullopt, "optional"},
        {R"({"outer":{}})", std::nullopt, "outer.inner"},
        {R"({"outer":{"inner":null}})", std::nullopt, "outer.inner"},
        {R"({"outer":{"inner":"2"}})", std::nullopt, "outer.inner"},
        {R"({"outer":3})", std::nullopt, "outer"},
        {R"({})", std::nullopt, "outer"},
        {R"([])", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(read(Json::parse(c.text)), c.expected) << c.text;
        } catch (const StrictJson::DecodeFailure& failure) {
            EXPECT_EQ(c.expected, std::nullopt) << c.text;
            EXPECT_EQ(failure.field, c.failedField) << c.text;
        }
    }
}

TEST(StrictJson, ElementByElementLeavesOutOnlyWhatFails) {
    const auto array = StrictJson::eachElement(Json::parse(R"(["a",1,"b",null])"), StrictJson::string);
    EXPECT_EQ(array.values, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(array.skipped, 2u);

    const auto object = StrictJson::eachMember(Json::parse(R"({"a":true,"b":"yes"})"), StrictJson::boolean);
    EXPECT_EQ(object.values, (std::map<std::string, bool>{{"a", true}}));
    EXPECT_EQ(object.skipped, 1u);

    EXPECT_THROW(StrictJson::eachElement(Json::parse(R"({"a":"b"})"), StrictJson::string), StrictJson::DecodeFailure);
    EXPECT_THROW(StrictJson::arrayOf(Json::parse(R"(["a",1])"), StrictJson::string), StrictJson::DecodeFailure);
}

// Printing a value recurses once per level: about 90,000 levels overflow a thread's stack.
TEST(StrictJson, ParsingRefusesNestingDeeperThanTheLimit) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {nested(4), true},
        {R"({"a":[{"b":[]}]})", true},
        {nested(5), false},
        {R"({"a":[{"b":[{}]}]})", false},
        {"[" + nested(5) + ",1]", false},
        {nested(100'000), false},
        {R"("[[[[[[")", true},
        {"[1,", false},
    };
    for (const Case& c : cases) {
        const Json parsed = StrictJson::parseWithinDepth(c.text, 4);
        EXPECT_EQ(!parsed.is_discarded(), c.parses) << c.text.substr(0, 40);
        if (c.parses) {
            EXPECT_EQ(parsed, Json::parse(c.text)) << c.text;
        }
    }
}

}  // namespace
}  // namespace orv
