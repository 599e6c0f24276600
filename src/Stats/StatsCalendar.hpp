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

    // Weeks run Monday to Sunday; week 1 is the one holding the year's first Thursday (ISO 8601).
    struct Week {
        int year = 0;
        int week = 0;

        bool operator==(const Week&) const = default;
    };

    // None unless the month is 1 to 12 and the day exists in it.
    static std::optional<CalendarDay> make(int year, int month, int day);
    // Days since 1970-01-01.
    std::int64_t dayNumber() const;
    static CalendarDay fromDayNumber(std::int64_t days);
    CalendarDay addingDays(std::int64_t days) const;
    Week isoWeek() const;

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
};

// The process's time zone (TZ, else the system's), read again at every call so that a change of zone
// reaches the next identifier.
class LocalTimeCalendar final : public StatsCalendar {
public:
    // The one the program uses.
    static const LocalTimeCalendar& current();

    std::optional<CalendarComponents> components(Date instant) const override;
};

}  // namespace orv
