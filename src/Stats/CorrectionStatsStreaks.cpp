#include "Stats/CorrectionStatsStore.hpp"

#include <charconv>
#include <map>
#include <set>

namespace orv {
namespace {

constexpr std::int64_t kMaxWeeklyStreak = 60;
constexpr int kActiveDaysForAnActiveWeek = 3;

// Days with at least one correction; typing alone does not make a day active.
std::set<std::string> activeDays(const CorrectionStatsState& state) {
    std::set<std::string> days;
    for (const DailyCorrectionBucket& bucket : state.dailyBuckets) {
        if (bucket.totalCorrections() > 0) {
            days.insert(bucket.dayIdentifier);
        }
    }
    return days;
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
    const std::set<std::string> active = activeDays(state);
    // Today may still get its first correction, so a run that ended yesterday is still current.
    const CalendarDay today = componentsOf(now).calendarDay();
    CalendarDay cursor = active.contains(dayIdentifier(today)) ? today : today.addingDays(-1);
    // Every step reaches a day not seen before, so the walk ends within the number of active days.
    std::int64_t streak = 0;
    while (active.contains(dayIdentifier(cursor))) {
        ++streak;
        cursor = cursor.addingDays(-1);
    }
    return streak;
}

std::int64_t CorrectionStatsStore::updateWeeklyStreak(const CorrectionStatsState& state, Date now) const {
    // Weeks are the user's: where they start depends on the locale. Each is known by its first day.
    const int firstWeekday = calendar_.firstWeekday();
    std::map<std::int64_t, int> activeDaysPerWeek;
    for (const std::string& day : activeDays(state)) {
        if (const std::optional<CalendarDay> date = dateFromDayIdentifier(day)) {
            ++activeDaysPerWeek[date->startOfWeek(firstWeekday).dayNumber()];
        }
    }
    // This week counts only once it has its three days: there is no grace for a week still under way.
    std::int64_t streak = 0;
    CalendarDay cursor = componentsOf(now).calendarDay().startOfWeek(firstWeekday);
    while (streak < kMaxWeeklyStreak) {
        const auto found = activeDaysPerWeek.find(cursor.dayNumber());
        if (found == activeDaysPerWeek.end() || found->second < kActiveDaysForAnActiveWeek) {
            break;
        }
        ++streak;
        cursor = cursor.addingDays(-7);
    }
    return streak;
}

std::optional<CalendarDay> CorrectionStatsStore::dateFromDayIdentifier(std::string_view identifier) {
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
