#include "Stats/StatsCalendar.hpp"

#include "Stats/CorrectionStatsStore.hpp"
#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>

#include <limits>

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

TEST_F(StatsCalendarTest, WeekdaysAndFallbackComponents) {
    const StatsCalendar& calendar = LocalTimeCalendar::current();
    EXPECT_EQ(calendar.components(utc(1742036400)), (CalendarComponents{2025, 3, 15, 12, 7}));  // a Saturday
    EXPECT_EQ(calendar.components(utc(1743296400)), (CalendarComponents{2025, 3, 30, 3, 1}));   // a Sunday
    EXPECT_FALSE(calendar.components(utc(1.0e300)));
    EXPECT_FALSE(calendar.components(utc(std::numeric_limits<double>::quiet_NaN())));
    // Without components the identifiers fall back to the start of 1970 rather than failing.
    EXPECT_EQ(store.hourIdentifier(utc(1.0e300)), "1970-01-01 00");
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
    }
}

TEST(CalendarDay, IsoWeeksAndValidDates) {
    struct Case {
        CalendarDay day;
        CalendarDay::Week week;
    };
    const Case cases[] = {
        {{2024, 12, 30}, {2025, 1}},  // a Monday whose week belongs to the next year
        {{2021, 1, 1}, {2020, 53}},   // a Friday whose week belongs to the previous year
        {{2025, 3, 30}, {2025, 13}},  // Sunday ends the week
        {{2025, 3, 31}, {2025, 14}},
        {{2026, 12, 31}, {2026, 53}},
        {{2027, 1, 3}, {2026, 53}},
        {{2027, 1, 4}, {2027, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.day.isoWeek(), c.week) << c.day.year << "-" << c.day.month << "-" << c.day.day;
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
