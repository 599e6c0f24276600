#include "Stats/StatsCalendar.hpp"

#include "Support/Unicode.hpp"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace orv {
namespace {

// Moves whenever a calendar looks for a change of zone, which every calendar of the process shares; never 0.
std::atomic<std::uint64_t> zoneReadings{1};

// One instant converted under one reading of the zone; 0 is no reading at all.
struct Conversion {
    std::uint64_t zoneReading = 0;
    std::time_t time = 0;
    CalendarComponents components;
};

// Far beyond any real date, and well inside what time_t and the tm year can hold.
constexpr double kLatestSeconds = 1.0e15;

constexpr std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
constexpr std::int64_t floorModulo(std::int64_t a, std::int64_t b) { return a - floorDivide(a, b) * b; }

// 1970-01-01 was a Thursday, the fifth day counting from Sunday.
int weekdayOfDayNumber(std::int64_t dayNumber) {
    return static_cast<int>(floorModulo(dayNumber + 4, 7)) + 1;
}

bool isLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The locale the C library would format dates in.
std::string_view dateLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace

std::optional<CalendarDay> CalendarDay::make(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return CalendarDay{year, month, day};
}

// The day count of the proleptic Gregorian calendar, in 400-year eras that start on 1 March so that the leap
// day falls at the end of each year.
std::int64_t CalendarDay::dayNumber() const {
    const std::int64_t shiftedYear = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDivide(shiftedYear, 400);
    const std::int64_t yearOfEra = shiftedYear - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay CalendarDay::fromDayNumber(std::int64_t days) {
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = floorDivide(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    return CalendarDay{static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

CalendarDay CalendarDay::addingDays(std::int64_t days) const {
    return fromDayNumber(dayNumber() + days);
}

CalendarDay CalendarDay::previous() const {
    if (day > 1) {
        return CalendarDay{year, month, day - 1};
    }
    if (month > 1) {
        return CalendarDay{year, month - 1, daysInMonth(year, month - 1)};
    }
    return CalendarDay{year - 1, 12, 31};
}

int CalendarDay::weekday() const {
    return weekdayOfDayNumber(dayNumber());
}

CalendarDay CalendarDay::startOfWeek(int firstWeekday) const {
    return fromDayNumber(startOfWeek(dayNumber(), firstWeekday));
}

std::int64_t CalendarDay::startOfWeek(std::int64_t dayNumber, int firstWeekday) {
    return dayNumber - floorModulo(weekdayOfDayNumber(dayNumber) - firstWeekday, 7);
}

const MonotonicClock& LocalTimeCalendar::systemClock() {
    static const BootTimeClock clock;
    return clock;
}

const LocalTimeCalendar& LocalTimeCalendar::current() {
    static const LocalTimeCalendar calendar(unicode::firstWeekday(dateLocaleName()));
    return calendar;
}

std::optional<CalendarComponents> LocalTimeCalendar::components(Date instant) const {
    const double seconds = std::floor(instant.timeIntervalSince1970());
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLatestSeconds) {
        return std::nullopt;
    }
    const auto time = static_cast<std::time_t>(seconds);
    const std::int64_t checkedAt = clock_.now().sinceBoot.count();
    const std::int64_t lastCheck = lastZoneCheck_.load(std::memory_order_relaxed);
    if (lastCheck == std::numeric_limits<std::int64_t>::min() || checkedAt - lastCheck >= kZoneCheckInterval.count()) {
        lastZoneCheck_.store(checkedAt, std::memory_order_relaxed);
        ::tzset();
        zoneReadings.fetch_add(1, std::memory_order_relaxed);
    }
    // The same second under the same reading of the zone converts the same: the statistics ask for the time of
    // each recording and for the install date, again and again between two looks at the zone.
    const std::uint64_t reading = zoneReadings.load(std::memory_order_relaxed);
    thread_local std::array<Conversion, 2> recent{};
    thread_local std::size_t replaced = 0;
    for (const Conversion& conversion : recent) {
        if (conversion.zoneReading == reading && conversion.time == time) {
            return conversion.components;
        }
    }
    std::tm fields{};
    if (::localtime_r(&time, &fields) == nullptr) {
        return std::nullopt;
    }
    const CalendarComponents components{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                                        fields.tm_wday + 1};
    replaced = (replaced + 1) % recent.size();
    recent[replaced] = Conversion{reading, time, components};
    return components;
}

}  // namespace orv
