#include "Stats/StatsCalendar.hpp"

#include "Stats/CorrectionStatsStore.hpp"
#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace orv {
namespace {

class StatsCalendarTest : public StatsStoreTest {};

// Periods are the user's local ones: the instants below are UTC, and Berlin is an hour or two ahead.
TEST_F(StatsCalendarTest, IdentifiersFollowTheLocalCalendar) {
    struct Case {
        const char* what;
        double utcSeconds;
        const char* month;
        const char* day;
        const char* hour;
    };
    const Case cases[] = {
        {"past midnight locally, still January in UTC", 1738366200, "2025-02", "2025-02-01", "2025-02-01 00"},
        {"new year locally", 1735686900, "2025-01", "2025-01-01", "2025-01-01 00"},
        {"last second before summer time", 1743296399, "2025-03", "2025-03-30", "2025-03-30 01"},
        {"first second of summer time", 1743296400, "2025-03", "2025-03-30", "2025-03-30 03"},
        {"02:30 in summer time", 1761438600, "2025-10", "2025-10-26", "2025-10-26 02"},
        {"02:30 again in winter time", 1761442200, "2025-10", "2025-10-26", "2025-10-26 02"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.monthIdentifier(utc(c.utcSeconds)), c.month) << c.what;
        EXPECT_EQ(store.dayIdentifier(utc(c.utcSeconds)), c.day) << c.what;
        EXPECT_EQ(store.hourIdentifier(utc(c.utcSeconds)), c.hour) << c.what;
    }
}

// The identifiers are made by hand for the years 0 to 9999; every year still reads as "%04d" writes it.
TEST_F(StatsCalendarTest, IdentifiersOfEveryYearReadAsPrintfWritesThem) {
    const auto printed = [](const char* format, auto... fields) {
        char text[64];
        std::snprintf(text, sizeof text, format, fields...);
        return std::string(text);
    };
    for (const double utcSeconds :
         {-62198755200.0, -62167219200.0, -62135596801.0, 1741789800.0, 253402300799.0, 253402300800.0, 3.0e11}) {
        SCOPED_TRACE(utcSeconds);
        const CalendarComponents parts = calendar.components(utc(utcSeconds)).value();
        EXPECT_EQ(store.monthIdentifier(utc(utcSeconds)), printed("%04d-%02d", parts.year, parts.month));
        EXPECT_EQ(store.dayIdentifier(utc(utcSeconds)), printed("%04d-%02d-%02d", parts.year, parts.month, parts.day));
        EXPECT_EQ(store.hourIdentifier(utc(utcSeconds)),
                  printed("%04d-%02d-%02d %02d", parts.year, parts.month, parts.day, parts.hour));
    }
    EXPECT_EQ(CorrectionStatsStore::dayIdentifier(CalendarDay{10000, 1, 2}), "10000-01-02");
    EXPECT_EQ(CorrectionStatsStore::dayIdentifier(CalendarDay{-1, 12, 31}), "-001-12-31");
    EXPECT_EQ(CorrectionStatsStore::dayIdentifier(CalendarDay{0, 1, 9}), "0000-01-09");
}

TEST_F(StatsCalendarTest, WeekdaysAndFallbackComponents) {
    EXPECT_EQ(calendar.components(utc(1742036400)), (CalendarComponents{2025, 3, 15, 12, 7}));  // a Saturday
    EXPECT_EQ(calendar.components(utc(1743296400)), (CalendarComponents{2025, 3, 30, 3, 1}));   // a Sunday
    EXPECT_FALSE(calendar.components(utc(1.0e300)));
    EXPECT_FALSE(calendar.components(utc(std::numeric_limits<double>::quiet_NaN())));
    // Without components the identifiers fall back to the start of 1970 rather than failing.
    EXPECT_EQ(store.hourIdentifier(utc(1.0e300)), "1970-01-01 00");
}

// Looking for a change of zone costs the C library a look at the zone file: a change is seen within a second
// by the monotonic clock, not at every reading.
TEST(LocalTimeCalendar, AChangeOfZoneIsSeenWithinASecond) {
    using namespace std::chrono_literals;
    const TimeZoneScope berlin("Europe/Berlin");
    FakeMonotonicClock clock;
    const LocalTimeCalendar calendar(kMonday, clock);
    const Date noonUtc = utc(1741780800);
    EXPECT_EQ(calendar.components(noonUtc)->hour, 13);
    // As when the system's zone changes: nothing tells the C library.
    ::setenv("TZ", "Asia/Tokyo", 1);
    clock.advance(999ms);
    EXPECT_EQ(calendar.components(noonUtc)->hour, 13);
    clock.advance(1ms);
    EXPECT_EQ(calendar.components(noonUtc)->hour, 21);
}

TEST(CalendarDay, StepsOverMonthYearAndLeapDayBoundaries) {
    struct Case {
        CalendarDay from;
        int days;
        CalendarDay expected;
    };
    const Case cases[] = {
        {{2025, 3, 31}, -1, {2025, 3, 30}},
        {{2025, 1, 1}, -1, {2024, 12, 31}},
        {{2024, 3, 1}, -1, {2024, 2, 29}},
        {{2023, 3, 1}, -1, {2023, 2, 28}},
        {{2000, 3, 1}, -1, {2000, 2, 29}},
        {{1900, 3, 1}, -1, {1900, 2, 28}},
        {{2025, 4, 2}, -7, {2025, 3, 26}},
        {{1970, 1, 1}, -1, {1969, 12, 31}},
        {{2024, 12, 31}, 1, {2025, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.addingDays(c.days), c.expected) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        if (c.days == -1) {
            EXPECT_EQ(c.from.previous(), c.expected) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        }
    }
    EXPECT_EQ((CalendarDay{1970, 1, 1}.dayNumber()), 0);
    EXPECT_EQ((CalendarDay{2025, 3, 12}.dayNumber()), 20159);
    // Every day number maps to a date and back, and neighbouring numbers are neighbouring dates.
    for (std::int64_t number = -800000; number < 800000; number += 997) {
        const CalendarDay day = CalendarDay::fromDayNumber(number);
        ASSERT_EQ(day.dayNumber(), number);
        ASSERT_TRUE(CalendarDay::make(day.year, day.month, day.day)) << number;
        const CalendarDay next = CalendarDay::fromDayNumber(number + 1);
        ASSERT_TRUE(next.day == day.day + 1 || (next.day == 1 && (next.month == day.month + 1 ||
                                                                   (next.month == 1 && next.year == day.year + 1))))
            << number;
        ASSERT_EQ(next.previous(), day) << number;
    }
}

TEST(CalendarDay, WeeksStartOnTheGivenWeekdayAndDatesAreValid) {
    constexpr int kSaturday = 7;
    struct Case {
        CalendarDay day;
        int weekday;
        int firstWeekday;
        CalendarDay startOfWeek;
    };
    const Case cases[] = {
        {{2025, 3, 12}, 4, kMonday, {2025, 3, 10}},
        {{2025, 3, 12}, 4, kSunday, {2025, 3, 9}},
        {{2025, 3, 12}, 4, kSaturday, {2025, 3, 8}},
        {{2025, 3, 16}, 1, kMonday, {2025, 3, 10}},  // Sunday ends a Monday week
        {{2025, 3, 16}, 1, kSunday, {2025, 3, 16}},  // and starts a Sunday one
        {{2025, 1, 1}, 4, kSunday, {2024, 12, 29}},  // a week across the year end stays one week
        {{1970, 1, 1}, 5, kMonday, {1969, 12, 29}},
        {{1969, 12, 31}, 4, kSaturday, {1969, 12, 27}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.day.weekday(), c.weekday) << c.day.year << "-" << c.day.month << "-" << c.day.day;
        EXPECT_EQ(c.day.startOfWeek(c.firstWeekday), c.startOfWeek)
            << c.day.year << "-" << c.day.month << "-" << c.day.day << " from " << c.firstWeekday;
        EXPECT_EQ(CalendarDay::startOfWeek(c.day.dayNumber(), c.firstWeekday), c.startOfWeek.dayNumber())
            << c.day.year << "-" << c.day.month << "-" << c.day.day << " from " << c.firstWeekday;
    }
    EXPECT_TRUE(CalendarDay::make(2024, 2, 29));
    EXPECT_FALSE(CalendarDay::make(2025, 2, 29));
    EXPECT_FALSE(CalendarDay::make(2025, 4, 31));
    EXPECT_FALSE(CalendarDay::make(2025, 13, 1));
    EXPECT_FALSE(CalendarDay::make(2025, 0, 1));
    EXPECT_FALSE(CalendarDay::make(2025, 1, 0));
}

}  // namespace
}  // namespace orv
