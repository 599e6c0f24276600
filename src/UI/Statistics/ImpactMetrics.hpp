#pragma once

#include "Stats/CorrectionStatsRecords.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Geometry.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figures, plot coordinates and texts of the statistics screens, from the daily buckets of a statistics
// snapshot. Nothing is kept between calls. "Today" is the user's calendar day, which the views read from the
// clock and the calendar; rounding to a whole number takes halves away from zero.
namespace orv::ImpactMetrics {

using Buckets = std::vector<DailyCorrectionBucket>;

// One number of a duration with its unit: ("2", "h"), ("<1", "min").
struct DurationPart {
    std::string number;
    std::string unit;

    bool operator==(const DurationPart&) const = default;
};

inline constexpr double kAssumedWordsPerMinute = 52.0;
inline constexpr double kPlotTopInset = 8.0;
inline constexpr double kPlotBottomInset = 16.0;

// Day identifiers ("2026-12-13"). Pieces between dashes that are no whole number are skipped; exactly three
// numbers naming a real date give that day.
std::optional<CalendarDay> date(std::string_view dayIdentifier);
std::string dayIdentifier(CalendarDay day);

// Days from the first bucket to today, both counted, at least 7; 30 without a readable first bucket.
std::int64_t daysOfRecordedData(const Buckets& buckets, CalendarDay today);
// What the buckets' days saved, in seconds. The store keeps only the latest days' buckets, so this, not the
// lifetime figure, is what their span of days saved.
std::int64_t secondsSaved(const Buckets& buckets);
// A value gathered over the buckets' span carried over 365 days; none below 1.
std::optional<std::int64_t> yearlyProjection(std::int64_t value, const Buckets& buckets, CalendarDay today);

// The value shown at a point of the count-up; the value itself under reduced motion.
std::int64_t animatedCount(std::int64_t value, double progress, bool reduceMotion);
// "0 min", "<1 min", "45 min", "2 h", "2 h 5 min", as one or two parts.
std::vector<DurationPart> durationParts(std::int64_t seconds, const LocalizedBundle& texts);
// The parts written out, "2 h 5 min".
std::string durationText(std::int64_t seconds, const LocalizedBundle& texts);

// The six days before today and today, oldest first; a day without a bucket has one with every count 0.
Buckets lastSevenDays(const Buckets& buckets, CalendarDay today);

// Per bucket the measured speed of that day, else the assumed 52; [52] without buckets.
std::vector<double> dailyWordsPerMinute(const Buckets& buckets);
// Over all buckets together; none below 25 characters or 5 seconds of typing.
std::optional<double> measuredWordsPerMinute(const Buckets& buckets);
// Per bucket the minutes its corrections saved.
std::vector<double> dailyMinutesSaved(const Buckets& buckets);

// Plot coordinates: x from the left edge, y down from the top, inside 8 points above and 16 below.
double typingSpeedY(const Buckets& buckets, double value, double height);
std::vector<Point> typingSpeedPoints(const Buckets& buckets, double width, double height);
std::vector<Point> timeSavedPoints(const Buckets& buckets, double width, double height);

// A whole number when the value is within 0.05 of one or 10 or more, else one decimal: "3", "2.5", "12".
std::string compactNumber(double value, std::string_view decimalSeparator);
// "0", "30 min", "1.5 h".
std::string minutesAxisLabel(double minutes, bool inHours, const StatisticsLocale& locale);
// "Dec 13" / "13 дек."; "today" for none or "today"; an identifier that is no date as it stands.
std::string dayLabel(std::optional<std::string_view> dayIdentifier, CalendarDay today, const StatisticsLocale& locale);
std::string middleDayLabel(const Buckets& buckets, CalendarDay today, const StatisticsLocale& locale);
std::string lastDayLabel(const Buckets& buckets, CalendarDay today, const StatisticsLocale& locale);
// "Total", "Auto", "Manual" in the interface language.
std::array<std::string, 3> summaryLabels(const LocalizedBundle& texts);

// "just now", "5 min ago", "3 h ago", "yesterday", "2 days ago", "1 week ago", with the plural forms of the
// interface language.
std::string relativeTimeText(double secondsAgo, const StatisticsLocale& locale);
// The month standing alone as a title, "December 2026", "Декабрь 2026".
std::string monthTitle(CalendarDay today, const StatisticsLocale& locale);
// "RU" when the text has a letter of the Cyrillic block, else "EN".
std::string layoutTag(std::string_view text);
// "999 chars", "12.3k chars", "4.5M chars" (always with a point), with a unit of a thousand, a million and on by
// thousands (k, M, G, T, P, E), so that no count needs more than three digits before the point. After an
// abbreviated amount the noun takes the form for the round unit: "12.3k символов", whatever the exact count.
std::string characterSampleText(std::int64_t characters, bool russian);
// A translated count phrase filled in: its first "%d" takes the number and its first "%@" the noun.
std::string countPhrase(std::string_view format, std::int64_t number, std::string_view noun = {});

}  // namespace orv::ImpactMetrics
