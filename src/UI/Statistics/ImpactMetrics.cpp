#include "UI/Statistics/ImpactMetrics.hpp"

#include "Settings/PluralNouns.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/SaturatingMath.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace orv::ImpactMetrics {
namespace {

constexpr std::int64_t kUnknownSpanDays = 30;
constexpr std::int64_t kShortestSpanDays = 7;
constexpr double kDaysPerYear = 365.0;
constexpr double kSpeedHeadroom = 1.18;
constexpr double kWholeTolerance = 0.05;

// The whole numbers between the dashes of an identifier, skipping pieces that are none.
std::vector<int> identifierNumbers(std::string_view identifier) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= identifier.size()) {
        const std::size_t end = std::min(identifier.find('-', start), identifier.size());
        std::string_view piece = identifier.substr(start, end - start);
        if (piece.starts_with('+')) {
            piece.remove_prefix(1);
        }
        int number = 0;
        const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (!piece.empty() && error == std::errc() && last == piece.data() + piece.size()) {
            numbers.push_back(number);
        }
        start = end + 1;
    }
    return numbers;
}

std::string withOneDecimal(double value, std::string_view separator) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// The first "%d" takes the number and the first "%@" the noun. A translation is never handed to printf, so a
// stray conversion in it reads nothing.
std::string filledCountPhrase(std::string_view format, std::int64_t number, std::string_view noun) {
    std::string text(format);
    if (const std::size_t at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(number));
    }
    if (const std::size_t at = text.find("%@"); at != std::string::npos) {
        text.replace(at, 2, noun);
    }
    return text;
}

// Ratio 1 or more on the top line, 0 or less (or no number) on the bottom line.
double insetPlotY(double ratio, double height) {
    const double plotHeight = std::max(height - kPlotTopInset - kPlotBottomInset, 1.0);
    const double clamped = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    return kPlotTopInset + plotHeight * (1.0 - clamped);
}

// One value is drawn as a flat line across the whole width.
std::vector<Point> spreadAcrossWidth(const std::vector<double>& ys, double width) {
    if (ys.size() == 1) {
        return {{0.0, ys.front()}, {width, ys.front()}};
    }
    std::vector<Point> points;
    points.reserve(ys.size());
    const double steps = static_cast<double>(ys.size()) - 1.0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        points.push_back({width * static_cast<double>(i) / steps, ys[i]});
    }
    return points;
}

}  // namespace

std::optional<CalendarDay> date(std::string_view dayIdentifier) {
    const std::vector<int> numbers = identifierNumbers(dayIdentifier);
    if (numbers.size() != 3) {
        return std::nullopt;
    }
    return CalendarDay::make(numbers[0], numbers[1], numbers[2]);
}

std::string dayIdentifier(CalendarDay day) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year, day.month, day.day);
    return buffer;
}

std::int64_t daysOfRecordedData(const Buckets& buckets, CalendarDay today) {
    if (buckets.empty()) {
        return kUnknownSpanDays;
    }
    const std::optional<CalendarDay> first = date(buckets.front().dayIdentifier);
    if (!first) {
        return kUnknownSpanDays;
    }
    return std::max(today.dayNumber() - first->dayNumber() + 1, kShortestSpanDays);
}

std::int64_t secondsSaved(const Buckets& buckets) {
    std::int64_t total = 0;
    for (const DailyCorrectionBucket& bucket : buckets) {
        total = saturatingAdd(total, bucket.estimatedSecondsSaved());
    }
    return total;
}

std::optional<std::int64_t> yearlyProjection(std::int64_t value, const Buckets& buckets, CalendarDay today) {
    if (value < 1) {
        return std::nullopt;
    }
    return saturatingRound(static_cast<double>(value) / static_cast<double>(daysOfRecordedData(buckets, today)) *
                           kDaysPerYear);
}

std::int64_t animatedCount(std::int64_t value, double progress, bool reduceMotion) {
    if (reduceMotion) {
        return value;
    }
    const double clamped = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    return saturatingRound(clamped * static_cast<double>(value));
}

std::vector<DurationPart> durationParts(std::int64_t seconds, const LocalizedBundle& texts) {
    const std::string minutes = texts.localizedString("min");
    if (seconds < 1) {
        return {{"0", minutes}};
    }
    if (seconds < 60) {
        return {{"<1", minutes}};
    }
    if (seconds < 3600) {
        return {{std::to_string(seconds / 60), minutes}};
    }
    std::vector<DurationPart> parts = {{std::to_string(seconds / 3600), texts.localizedString("h")}};
    if (const std::int64_t rest = (seconds / 60) % 60; rest != 0) {
        parts.push_back({std::to_string(rest), minutes});
    }
    return parts;
}

std::string durationText(std::int64_t seconds, const LocalizedBundle& texts) {
    std::string text;
    for (const DurationPart& part : durationParts(seconds, texts)) {
        text += (text.empty() ? "" : " ") + part.number + " " + part.unit;
    }
    return text;
}

Buckets lastSevenDays(const Buckets& buckets, CalendarDay today) {
    std::map<std::string, const DailyCorrectionBucket*, std::less<>> byDay;
    for (const DailyCorrectionBucket& bucket : buckets) {
        byDay.emplace(bucket.dayIdentifier, &bucket);
    }
    Buckets window;
    for (std::int64_t offset = -6; offset <= 0; ++offset) {
        const std::string identifier = dayIdentifier(today.addingDays(offset));
        const auto found = byDay.find(identifier);
        window.push_back(found != byDay.end() ? *found->second : DailyCorrectionBucket(identifier, 0, 0));
    }
    return window;
}

std::vector<double> dailyWordsPerMinute(const Buckets& buckets) {
    if (buckets.empty()) {
        return {kAssumedWordsPerMinute};
    }
    std::vector<double> series;
    series.reserve(buckets.size());
    for (const DailyCorrectionBucket& bucket : buckets) {
        series.push_back(bucket.wordsPerMinute());
    }
    return series;
}

std::optional<double> measuredWordsPerMinute(const Buckets& buckets) {
    std::int64_t characters = 0;
    double seconds = 0;
    for (const DailyCorrectionBucket& bucket : buckets) {
        characters = saturatingAdd(characters, bucket.typingCharacters);
        seconds = saturatingAdd(seconds, bucket.activeTypingSeconds);
    }
    return CorrectionStats::measuredWordsPerMinute(characters, seconds);
}

std::vector<double> dailyMinutesSaved(const Buckets& buckets) {
    std::vector<double> series;
    series.reserve(buckets.size());
    for (const DailyCorrectionBucket& bucket : buckets) {
        series.push_back(static_cast<double>(bucket.estimatedSecondsSaved()) / 60.0);
    }
    return series;
}

double typingSpeedY(const Buckets& buckets, double value, double height) {
    const std::vector<double> series = dailyWordsPerMinute(buckets);
    const double largest = *std::max_element(series.begin(), series.end());
    const double top = largest > kAssumedWordsPerMinute ? largest * kSpeedHeadroom
                                                        : kAssumedWordsPerMinute * kSpeedHeadroom;
    return insetPlotY(value / top, height);
}

std::vector<Point> typingSpeedPoints(const Buckets& buckets, double width, double height) {
    std::vector<double> ys;
    for (const double value : dailyWordsPerMinute(buckets)) {
        ys.push_back(typingSpeedY(buckets, value, height));
    }
    return spreadAcrossWidth(ys, width);
}

std::vector<Point> timeSavedPoints(const Buckets& buckets, double width, double height) {
    std::vector<double> series = dailyMinutesSaved(buckets);
    if (series.empty()) {
        series.push_back(0.0);
    }
    const double top = std::max(*std::max_element(series.begin(), series.end()), 1.0);
    std::vector<double> ys;
    for (const double value : series) {
        ys.push_back(insetPlotY(value / top, height));
    }
    return spreadAcrossWidth(ys, width);
}

std::string compactNumber(double value, std::string_view decimalSeparator) {
    const std::int64_t rounded = saturatingRound(value);
    if (std::fabs(static_cast<double>(rounded) - value) < kWholeTolerance || value >= 10.0) {
        return std::to_string(rounded);
    }
    return withOneDecimal(value, decimalSeparator);
}

std::string minutesAxisLabel(double minutes, bool inHours, const StatisticsLocale& locale) {
    if (!(minutes > 0.0)) {
        return "0";
    }
    if (inHours) {
        return compactNumber(minutes / 60.0, locale.decimalSeparator) + " " + locale.texts.localizedString("h");
    }
    return compactNumber(minutes, locale.decimalSeparator) + " " + locale.texts.localizedString("min");
}

std::string dayLabel(std::optional<std::string_view> dayIdentifier, CalendarDay today, const StatisticsLocale& locale) {
    if (!dayIdentifier || *dayIdentifier == "today") {
        return locale.texts.localizedString("today");
    }
    const std::vector<int> numbers = identifierNumbers(*dayIdentifier);
    if (numbers.size() != 3) {
        return std::string(*dayIdentifier);
    }
    const CalendarDay day = CalendarDay::make(numbers[0], numbers[1], numbers[2]).value_or(today);
    return unicode::formattedDay(day.year, day.month, day.day, unicode::datePattern("MMMd", locale.interfaceLocale),
                                 locale.interfaceLocale);
}

std::string middleDayLabel(const Buckets& buckets, CalendarDay today, const StatisticsLocale& locale) {
    if (buckets.empty()) {
        return dayLabel(std::nullopt, today, locale);
    }
    return dayLabel(buckets[buckets.size() / 2].dayIdentifier, today, locale);
}

std::string lastDayLabel(const Buckets& buckets, CalendarDay today, const StatisticsLocale& locale) {
    if (buckets.empty()) {
        return dayLabel(std::nullopt, today, locale);
    }
    return dayLabel(buckets.back().dayIdentifier, today, locale);
}

std::array<std::string, 3> summaryLabels(const LocalizedBundle& texts) {
    return {texts.localizedString("Total"), texts.localizedString("Auto"), texts.localizedString("Manual")};
}

std::string relativeTimeText(double secondsAgo, const StatisticsLocale& locale) {
    const LocalizedBundle& texts = locale.texts;
    if (!(secondsAgo >= 60.0)) {
        return texts.localizedString("just now");
    }
    if (secondsAgo < 3600.0) {
        return std::to_string(static_cast<std::int64_t>(secondsAgo / 60.0)) + " " + texts.localizedString("min ago");
    }
    if (secondsAgo < 86400.0) {
        return std::to_string(static_cast<std::int64_t>(secondsAgo / 3600.0)) + " " + texts.localizedString("h ago");
    }
    // Far beyond any clock's error, and well inside a count.
    const auto days = static_cast<std::int64_t>(std::min(secondsAgo / 86400.0, 1.0e15));
    if (days == 1) {
        return texts.localizedString("yesterday");
    }
    const bool russian = locale.isRussian();
    if (days > 6) {
        const std::int64_t weeks = days / 7;
        return filledCountPhrase(texts.localizedString("%d %@ ago"), weeks, PluralNouns::weeksAgo(weeks, russian));
    }
    return filledCountPhrase(texts.localizedString("%d %@ ago"), days, PluralNouns::daysAgo(days, russian));
}

std::string monthTitle(CalendarDay today, const StatisticsLocale& locale) {
    // The month on its own, in the nominative: "Декабрь 2026", never the "of December" form a full date uses.
    return unicode::formattedDay(today.year, today.month, today.day, "LLLL yyyy", locale.interfaceLocale);
}

std::string layoutTag(std::string_view text) {
    return CorrectionStats::containsCyrillic(text) ? "RU" : "EN";
}

std::string characterSampleText(std::int64_t characters, bool russian) {
    if (characters <= 999) {
        return std::to_string(characters) + " " + std::string(PluralNouns::characters(characters, russian));
    }
    // Each unit a thousand times the one before; the last leaves less than ten of it in any count.
    constexpr std::array<std::pair<const char*, std::int64_t>, 6> units = {{{"k", 1'000},
                                                                           {"M", 1'000'000},
                                                                           {"G", 1'000'000'000},
                                                                           {"T", 1'000'000'000'000},
                                                                           {"P", 1'000'000'000'000'000},
                                                                           {"E", 1'000'000'000'000'000'000}}};
    std::size_t unit = 0;
    std::string amount = withOneDecimal(static_cast<double>(characters) / 1000.0, ".");
    // 999,950 rounds to a thousand thousands, which is the next unit's 1.0.
    while (amount.find('.') > 3 && unit + 1 < units.size()) {
        ++unit;
        amount = withOneDecimal(static_cast<double>(characters) / static_cast<double>(units[unit].second), ".");
    }
    return amount + units[unit].first + " " + std::string(PluralNouns::characters(units[unit].second, russian));
}

std::string countPhrase(std::string_view format, std::int64_t number, std::string_view noun) {
    return filledCountPhrase(format, number, noun);
}

}  // namespace orv::ImpactMetrics
