#pragma once

#include "Support/Date.hpp"
#include "Support/MonotonicClock.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

namespace orv {

// A date of the Gregorian calendar, without a time or a zone. Stepping over such dates is plain arithmetic:
// the day before the 31st is the 30th whether that day had 23, 24 or 25 hours.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;

    // None unless the month is 1 to 12 and the day exists in it.
    static std::optional<CalendarDay> make(int year, int month, int day);
    // Days since 1970-01-01.
    std::int64_t dayNumber() const;
    static CalendarDay fromDayNumber(std::int64_t days);
    CalendarDay addingDays(std::int64_t days) const;
    // The day before a real date, as addingDays(-1) but without going through day numbers.
    CalendarDay previous() const;
    // 1 (Sunday) to 7 (Saturday).
    int weekday() const;
    // The first day of the week holding this day, weeks starting on `firstWeekday` (1 to 7, as `weekday`).
    CalendarDay startOfWeek(int firstWeekday) const;
    // The same between day numbers, for walks over many days.
    static std::int64_t startOfWeek(std::int64_t dayNumber, int firstWeekday);

    bool operator==(const CalendarDay&) const = default;
};

// The calendar fields of one instant in the user's time zone. Weekday runs 1 (Sunday) to 7 (Saturday).
struct CalendarComponents {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int weekday = 1;

    CalendarDay calendarDay() const { return CalendarDay{year, month, day}; }

    bool operator==(const CalendarComponents&) const = default;
};

// Where an instant falls in the user's calendar: the statistics count days, weeks, months and years as the
// user lives them, and tests fix the zone through this.
class StatsCalendar {
public:
    virtual ~StatsCalendar() = default;

    // None when the instant lies beyond what the calendar can express.
    virtual std::optional<CalendarComponents> components(Date instant) const = 0;
    // The day the user's weeks start on, 1 (Sunday) to 7 (Saturday): it depends on where they live.
    virtual int firstWeekday() const = 0;
};

// The process's time zone (TZ, else the system's). Looking for a change of zone costs the C library a look at
// the zone file, so it looks at most once a second by the monotonic clock: a change of zone reaches the
// identifiers within a second.
class LocalTimeCalendar final : public StatsCalendar {
public:
    static constexpr MonotonicDuration kZoneCheckInterval = std::chrono::seconds(1);

    // Weeks start on `firstWeekday`, 1 (Sunday) to 7 (Saturday). The clock must outlive the calendar.
    explicit LocalTimeCalendar(int firstWeekday, const MonotonicClock& clock = systemClock())
        : firstWeekday_(firstWeekday), clock_(clock) {}

    // The one the program uses: its weeks start as the session's locale for dates has them (LC_ALL, else
    // LC_TIME, else LANG), read once.
    static const LocalTimeCalendar& current();

    std::optional<CalendarComponents> components(Date instant) const override;
    int firstWeekday() const override { return firstWeekday_; }

private:
    static const MonotonicClock& systemClock();

    int firstWeekday_;
    const MonotonicClock& clock_;
    // When the zone was last looked for, in nanoseconds of the clock; none yet at the lowest value.
    mutable std::atomic<std::int64_t> lastZoneCheck_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace orv
