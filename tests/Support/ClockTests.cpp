#include "Support/Clock.hpp"
#include "Support/MonotonicClock.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FakeClock, MovesOnlyWhenToldInEitherDirection) {
    FakeClock clock(Date{100});
    clock.advance(-30);
    EXPECT_EQ(clock.now(), Date{70});
    clock.set(Date{5});
    EXPECT_EQ(clock.now(), Date{5});
}

TEST(SystemClock, CountsFromTheReferenceDate) {
    // 2023-01-01T00:00:00Z is 694224000 s after 2001-01-01; any run of this test is later than that.
    EXPECT_GT(SystemClock().now(), Date{694224000});
    EXPECT_DOUBLE_EQ(Date::fromTimeIntervalSince1970(978307200).timeIntervalSinceReferenceDate, 0);
}

TEST(BootTimeClock, NeverGoesBackAndIsUsableAsAnInstant) {
    BootTimeClock clock;
    const MonotonicInstant first = clock.now();
    const MonotonicInstant second = clock.now();
    EXPECT_GT(first.sinceBoot.count(), 0);
    EXPECT_GE(second, first);
}

}  // namespace
}  // namespace orv
