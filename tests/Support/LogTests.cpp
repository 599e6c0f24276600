#include "Support/Log.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Log, PrivateArgumentsNeverReachTheSink) {
    LogCapture capture;
    Log log("com.orvelandis.menubar", "runtime");
    log.info("candidate {} -> {} confidence {}", logPrivate("ghbdtn"), logPrivate("привет"), logPublic(0.93));

    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "candidate <private> -> <private> confidence 0.93");
    EXPECT_EQ(entries[0].category, "runtime");
    EXPECT_EQ(entries[0].level, LogLevel::info);
    EXPECT_FALSE(capture.contains("ghbdtn"));
}

TEST(Log, RenderingToleratesMismatchedPlaceholders) {
    struct Case {
        const char* format;
        std::vector<LogArgument> args;
        const char* expected;
    };
    const Case cases[] = {
        {"no placeholders", {logPublic(1)}, "no placeholders"},
        {"{} and {}", {logPublic(true)}, "true and {}"},
        {"{", {logPublic(1)}, "{"},
        {"count={}", {logPublic(42)}, "count=42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::render(c.format, c.args), c.expected) << c.format;
    }
}

TEST(Log, CaptureRestoresThePreviousSink) {
    Log log("s", "c");
    LogCapture outer;
    {
        LogCapture inner;
        log.error("inner");
        EXPECT_TRUE(inner.contains("inner"));
    }
    log.fault("outer");
    EXPECT_TRUE(outer.contains("outer"));
    EXPECT_FALSE(outer.contains("inner"));
}

}  // namespace
}  // namespace orv
