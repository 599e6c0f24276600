#include "Stats/CorrectionStatsStore.hpp"

#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

class CorrectionStatsStreakTest : public StatsStoreTest {};

CorrectionStatsState withActiveDays(const std::vector<const char*>& days) {
    CorrectionStatsState state;
    for (const char* day : days) {
        state.dailyBuckets.emplace_back(day, 1, 0);
    }
    return state;
}

TEST_F(CorrectionStatsStreakTest, DailyAndWeeklyRunsInTheLocalCalendar) {
    struct Case {
        const char* what;
        std::vector<const char*> activeDays;
        Date now;
        std::int64_t daily;
        std::int64_t weekly;
    };
    const Case cases[] = {
        {"no corrections", {}, local(2025, 3, 12), 0, 0},
        {"today only", {"2025-03-12"}, local(2025, 3, 12), 1, 0},
        {"yesterday and the day before, none yet today", {"2025-03-10", "2025-03-11"}, local(2025, 3, 12), 2, 0},
        {"a gap ends the run", {"2025-03-08", "2025-03-09", "2025-03-11", "2025-03-12"}, local(2025, 3, 12), 2, 0},
        {"nothing today or yesterday", {"2025-03-09", "2025-03-10"}, local(2025, 3, 12), 0, 0},
        {"across a month end", {"2025-02-27", "2025-02-28", "2025-03-01", "2025-03-02"}, local(2025, 3, 2), 4, 1},
        {"across a year end", {"2024-12-30", "2024-12-31", "2025-01-01"}, local(2025, 1, 1, 10), 3, 1},
        // 86400 seconds before 00:30 on the 31st is still the 29th: a run counted that way would break.
        {"just after the spring clock change", {"2025-03-29", "2025-03-30", "2025-03-31"}, local(2025, 3, 31, 0, 30),
         3, 0},
        {"this week and last week active",
         {"2025-03-03", "2025-03-04", "2025-03-07", "2025-03-10", "2025-03-11", "2025-03-12"}, local(2025, 3, 12), 3,
         2},
        {"two days so far this week: no grace",
         {"2025-02-24", "2025-02-25", "2025-02-26", "2025-03-03", "2025-03-04", "2025-03-05", "2025-03-11",
          "2025-03-12"},
         local(2025, 3, 12), 2, 0},
        {"weeks across the year end, Monday to Sunday",
         {"2024-12-23", "2024-12-24", "2024-12-29", "2024-12-30", "2025-01-01", "2025-01-05"}, local(2025, 1, 5), 1, 2},
        {"unparseable identifiers are skipped", {"2025-03-10", "2025-03-11", "2025-03-12", "2025-3", "x-y-z"},
         local(2025, 3, 12), 3, 1},
        {"a day listed twice, out of order, counts once", {"2025-03-12", "2025-03-11", "2025-03-12"},
         local(2025, 3, 12), 2, 0},
        {"a day written another way counts for its week, not as a day", {"2025-03-10", "2025-3-11", "2025-03-12"},
         local(2025, 3, 12), 1, 1},
        {"a date that does not exist is skipped", {"2025-02-30", "2025-03-11", "2025-03-12"}, local(2025, 3, 12), 2,
         0},
    };
    for (const Case& c : cases) {
        const CorrectionStatsState state = withActiveDays(c.activeDays);
        EXPECT_EQ(store.updateDailyStreak(state, c.now), c.daily) << c.what;
        EXPECT_EQ(store.updateWeeklyStreak(state, c.now), c.weekly) << c.what;
    }
}

// The same days make a run of weeks or none, depending on the day the user's weeks start on.
TEST_F(CorrectionStatsStreakTest, WeeksStartWhereTheUsersCalendarStartsThem) {
    constexpr int kSaturday = 7;
    struct Case {
        const char* what;
        int firstWeekday;
        std::vector<const char*> activeDays;
        Date now;
        std::int64_t weekly;
    };
    const std::vector<const char*> fridayToSunday = {"2025-03-14", "2025-03-15", "2025-03-16"};
    const std::vector<const char*> sundayToTuesdayTwice = {"2025-03-02", "2025-03-03", "2025-03-04",
                                                           "2025-03-09", "2025-03-10", "2025-03-11"};
    const std::vector<const char*> acrossTheYearEnd = {"2024-12-29", "2024-12-31", "2025-01-01"};
    const std::vector<const char*> saturdayToMonday = {"2025-03-08", "2025-03-09", "2025-03-10"};
    const Case cases[] = {
        {"Friday to Sunday, Monday weeks", kMonday, fridayToSunday, local(2025, 3, 16), 1},
        {"Friday to Sunday, Sunday weeks", kSunday, fridayToSunday, local(2025, 3, 16), 0},
        {"Sunday to Tuesday twice, Sunday weeks", kSunday, sundayToTuesdayTwice, local(2025, 3, 11), 2},
        {"Sunday to Tuesday twice, Monday weeks", kMonday, sundayToTuesdayTwice, local(2025, 3, 11), 0},
        {"a Sunday week across the year end", kSunday, acrossTheYearEnd, local(2025, 1, 1), 1},
        {"a Monday week across the year end", kMonday, acrossTheYearEnd, local(2025, 1, 1), 0},
        {"Saturday to Monday, Saturday weeks", kSaturday, saturdayToMonday, local(2025, 3, 10), 1},
        {"Saturday to Monday, Sunday weeks", kSunday, saturdayToMonday, local(2025, 3, 10), 0},
    };
    for (const Case& c : cases) {
        const LocalTimeCalendar weeks(c.firstWeekday);
        const CorrectionStatsStore inCalendar(
            defaults, weeks, [this] { return clock.now(); }, 20);
        EXPECT_EQ(inCalendar.updateWeeklyStreak(withActiveDays(c.activeDays), c.now), c.weekly) << c.what;
    }
}

TEST_F(CorrectionStatsStreakTest, DaysWithTypingOnlyAreNotActive) {
    CorrectionStatsState state = withActiveDays({"2025-03-09", "2025-03-12"});
    state.dailyBuckets.emplace_back("2025-03-10", 0, 0, 0, 500, 60);
    state.dailyBuckets.emplace_back("2025-03-11", 0, 0, 0, 500, 60);
    EXPECT_EQ(store.updateDailyStreak(state, local(2025, 3, 12)), 1);
}

TEST_F(CorrectionStatsStreakTest, TheWeeklyRunStopsAtSixtyWeeks) {
    CorrectionStatsState state;
    const CalendarDay wednesday{2025, 3, 12};
    for (int week = 0; week < 70; ++week) {
        for (int day = 0; day < 3; ++day) {
            state.dailyBuckets.emplace_back(store.dayIdentifier(wednesday.addingDays(-7 * week - day)), 1, 0);
        }
    }
    EXPECT_EQ(store.updateWeeklyStreak(state, local(2025, 3, 12)), 60);
    EXPECT_EQ(store.updateDailyStreak(state, local(2025, 3, 12)), 3);
}

// Recording keeps the longest streaks from the days with corrections as they stand at each recording: today's
// first correction, a document saved in place of the kept one, a new day, the oldest day dropped.
TEST_F(CorrectionStatsStreakTest, RecordingFollowsTheDaysWithCorrections) {
    using Streaks = std::pair<std::int64_t, std::int64_t>;  // longest daily, longest weekly
    const auto recordOne = [this] {
        store.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", std::nullopt, std::nullopt, std::nullopt);
        return std::pair(store.loadState().longestKnownStreakDays, store.loadState().longestKnownWeeklyStreak);
    };
    clock.set(local(2025, 3, 12, 9));
    EXPECT_EQ(recordOne(), Streaks(1, 0));
    EXPECT_EQ(recordOne(), Streaks(1, 0));

    CorrectionStatsState saved = withActiveDays({"2025-03-08", "2025-03-09", "2025-03-10", "2025-03-11"});
    saved.periodIdentifier = "2025-03";
    saved.installDate = 1;
    store.save(saved);
    EXPECT_EQ(recordOne(), Streaks(5, 1));

    clock.set(local(2025, 3, 13, 9));
    EXPECT_EQ(recordOne(), Streaks(6, 1));

    // Ninety days in a row before today: today's correction pushes the first out of the buckets, and every new
    // day another, so the run counted stays 90 long.
    CorrectionStatsState longRun = withActiveDays({});
    longRun.periodIdentifier = "2025-03";
    longRun.installDate = 1;
    for (int day = 90; day >= 1; --day) {
        longRun.dailyBuckets.emplace_back(store.dayIdentifier(CalendarDay{2025, 3, 13}.addingDays(-day)), 1, 0);
    }
    store.save(longRun);
    EXPECT_EQ(recordOne().first, 90);
    clock.set(local(2025, 3, 14, 9));
    EXPECT_EQ(recordOne().first, 90);
}

}  // namespace
}  // namespace orv
