#pragma once

#include "Support/Date.hpp"

#include <cstdint>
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
    // 1 (Sunday) to 7 (Saturday).
    int weekday() const;
    // The first day of the week holding this day, weeks starting on `firstWeekday` (1 to 7, as `weekday`).
    CalendarDay startOfWeek(int firstWeekday) const;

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

// The process's time zone (TZ, else the system's), read again at every call so that a change of zone
// reaches the next identifier.
class LocalTimeCalendar final : public StatsCalendar {
public:
    // Weeks start on `firstWeekday`, 1 (Sunday) to 7 (Saturday).
    explicit LocalTimeCalendar(int firstWeekday) : firstWeekday_(firstWeekday) {}

    // The one the program uses: its weeks start as the session's locale for dates has them (LC_ALL, else
    // LC_TIME, else LANG), read once.
    static const LocalTimeCalendar& current();

    std::optional<CalendarComponents> components(Date instant) const override;
    int firstWeekday() const override { return firstWeekday_; }

private:
    int firstWeekday_;
};

}  // namespace orv
