#include "Stats/CorrectionStatsStore.hpp"

#include <algorithm>
#include <charconv>

namespace orv {
namespace {

constexpr std::int64_t kMaxWeeklyStreak = 60;
constexpr int kActiveDaysForAnActiveWeek = 3;

// The store keeps its days in order, so this is mostly a look.
template <class T>
void sortIfNeeded(std::vector<T>& values) {
    if (!std::is_sorted(values.begin(), values.end())) {
        std::sort(values.begin(), values.end());
    }
}

// The identifiers of the days with at least one correction, sorted, each once; typing alone does not make a day
// active. Views into the document, which outlives them; recorded with every correction, so nothing is copied.
std::vector<std::string_view> activeDays(const CorrectionStatsState& state) {
    std::vector<std::string_view> days;
    days.reserve(state.dailyBuckets.size());
    for (const DailyCorrectionBucket& bucket : state.dailyBuckets) {
        if (bucket.totalCorrections() > 0) {
            days.emplace_back(bucket.dayIdentifier);
        }
    }
    sortIfNeeded(days);
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

// "yyyy-mm-dd" as the store writes it, read without looking for its dashes: a streak reads every active day.
// None for any other text, which the general reading takes.
std::optional<CalendarDay> fixedWidthDay(std::string_view identifier) {
    const auto digitsAt = [identifier](std::size_t first, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t index = first; index < first + count; ++index) {
            const char digit = identifier[index];
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            value = value * 10 + (digit - '0');
        }
        return value;
    };
    if (identifier.size() != 10 || identifier[4] != '-' || identifier[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = digitsAt(0, 4);
    const std::optional<int> month = digitsAt(5, 2);
    const std::optional<int> day = digitsAt(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return CalendarDay::make(*year, *month, *day);
}

bool isActive(const std::vector<std::string_view>& days, std::string_view day) {
    return std::binary_search(days.begin(), days.end(), day);
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::int64_t CorrectionStatsStore::updateDailyStreak(const CorrectionStatsState& state, Date now) const {
    const std::vector<std::string_view> active = activeDays(state);
    // Today may still get its first correction, so a run that ended yesterday is still current.
    const CalendarDay today = componentsOf(now).calendarDay();
    const CalendarDay start = isActive(active, dayIdentifier(today)) ? today : today.addingDays(-1);
    if (!isActive(active, dayIdentifier(start))) {
        return 0;
    }
    // Every step reaches a day not seen before, so the walk ends within the number of active days. The start
    // may come from a calendar that does not keep to real dates; the days before it are real ones.
    std::int64_t streak = 1;
    for (CalendarDay cursor = start.addingDays(-1); isActive(active, dayIdentifier(cursor));
         cursor = cursor.previous()) {
        ++streak;
    }
    return streak;
}

std::int64_t CorrectionStatsStore::updateWeeklyStreak(const CorrectionStatsState& state, Date now) const {
    // Weeks are the user's: where they start depends on the locale. Each is known by its first day, and holds
    // as many active days as its first day is listed here.
    const int firstWeekday = calendar_.firstWeekday();
    std::vector<std::int64_t> weekOfEachActiveDay;
    for (const std::string_view day : activeDays(state)) {
        if (const std::optional<CalendarDay> date = dateFromDayIdentifier(day)) {
            weekOfEachActiveDay.push_back(CalendarDay::startOfWeek(date->dayNumber(), firstWeekday));
        }
    }
    sortIfNeeded(weekOfEachActiveDay);
    // This week counts only once it has its three days: there is no grace for a week still under way.
    std::int64_t streak = 0;
    std::int64_t week = componentsOf(now).calendarDay().startOfWeek(firstWeekday).dayNumber();
    while (streak < kMaxWeeklyStreak) {
        const auto [first, last] = std::equal_range(weekOfEachActiveDay.begin(), weekOfEachActiveDay.end(), week);
        if (last - first < kActiveDaysForAnActiveWeek) {
            break;
        }
        ++streak;
        week -= 7;
    }
    return streak;
}

std::optional<CalendarDay> CorrectionStatsStore::dateFromDayIdentifier(std::string_view identifier) {
    if (const std::optional<CalendarDay> written = fixedWidthDay(identifier)) {
        return written;
    }
    const std::size_t firstDash = identifier.find('-');
    const std::size_t secondDash =
        firstDash == std::string_view::npos ? firstDash : identifier.find('-', firstDash + 1);
    if (secondDash == std::string_view::npos || identifier.find('-', secondDash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> year = wholeNumber(identifier.substr(0, firstDash));
    const std::optional<int> month = wholeNumber(identifier.substr(firstDash + 1, secondDash - firstDash - 1));
    const std::optional<int> day = wholeNumber(identifier.substr(secondDash + 1));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return CalendarDay::make(*year, *month, *day);
}

}  // namespace orv
