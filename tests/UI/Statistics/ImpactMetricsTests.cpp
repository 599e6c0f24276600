#include "UI/Statistics/ImpactMetrics.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/UILocale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using ImpactMetrics::Buckets;
using ImpactMetrics::DurationPart;

constexpr CalendarDay kToday{2026, 12, 13};

DailyCorrectionBucket day(std::string identifier, std::int64_t manual = 0, std::int64_t automatic = 0,
                          std::int64_t saved = 0, std::int64_t characters = 0, double seconds = 0) {
    return DailyCorrectionBucket(std::move(identifier), manual, automatic, saved, characters, seconds);
}

// The program's own string tables, in the language a case asks for.
class ImpactMetricsTest : public ::testing::Test {
protected:
    StatisticsLocale locale(const std::string& language, std::string separator = ".") {
        defaults_.set(kUILanguageKey, language);
        return StatisticsLocale{texts_, language, std::move(separator)};
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST(ImpactMetricsDays, IdentifiersParseThreeWholeNumbersNamingARealDay) {
    struct Case {
        const char* identifier;
        std::optional<CalendarDay> day;
    };
    const std::vector<Case> cases = {
        {"2026-12-13", CalendarDay{2026, 12, 13}},
        {"2026-1-5", CalendarDay{2026, 1, 5}},
        // Pieces that are no number are skipped, empty ones too.
        {"day-2026-12-13", CalendarDay{2026, 12, 13}},
        {"2026--12-13", CalendarDay{2026, 12, 13}},
        {"2026-12", std::nullopt},
        {"today", std::nullopt},
        {"", std::nullopt},
        {"2026-12-13-01", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"2026-13-01", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::date(c.identifier), c.day) << c.identifier;
    }
    EXPECT_EQ(ImpactMetrics::dayIdentifier({2027, 1, 5}), "2027-01-05");
    EXPECT_EQ(ImpactMetrics::dayIdentifier({987, 11, 30}), "0987-11-30");
}

TEST(ImpactMetricsDays, RecordedSpanCountsFromTheFirstBucketToTodayAndProjectsAYear) {
    struct Case {
        const char* name;
        Buckets buckets;
        CalendarDay today;
        std::int64_t span;
    };
    const std::vector<Case> cases = {
        {"nothing recorded", {}, kToday, 30},
        {"first day today", {day("2026-12-13")}, kToday, 7},
        {"first day six days back", {day("2026-12-07"), day("2026-12-13")}, kToday, 7},
        {"first day nine days back", {day("2026-12-04")}, kToday, 10},
        {"over the year boundary", {day("2026-12-20"), day("2027-01-01")}, CalendarDay{2027, 1, 2}, 14},
        {"a gap of days does not shorten it", {day("2026-09-14"), day("2026-12-13")}, kToday, 91},
        {"first day only a month", {day("2026-12"), day("2026-12-13")}, kToday, 30},
        {"first day without digits", {day("first")}, kToday, 30},
        // A clock set back: the first day lies ahead.
        {"first day in the future", {day("2026-12-20")}, kToday, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::daysOfRecordedData(c.buckets, c.today), c.span) << c.name;
    }

    const Buckets nineDaysBack = {day("2026-12-04")};
    EXPECT_EQ(ImpactMetrics::yearlyProjection(10, nineDaysBack, kToday), 365);
    EXPECT_EQ(ImpactMetrics::yearlyProjection(1000, nineDaysBack, kToday), 36500);
    // 1 / 10 x 365 = 36.5: the half goes up.
    EXPECT_EQ(ImpactMetrics::yearlyProjection(1, nineDaysBack, kToday), 37);
    EXPECT_EQ(ImpactMetrics::yearlyProjection(0, nineDaysBack, kToday), std::nullopt);
    EXPECT_EQ(ImpactMetrics::yearlyProjection(-5, nineDaysBack, kToday), std::nullopt);
    EXPECT_EQ(ImpactMetrics::yearlyProjection(std::numeric_limits<std::int64_t>::max(), {}, kToday),
              std::numeric_limits<std::int64_t>::max());
}

TEST(ImpactMetricsDays, SevenDayWindowEndsTodayAndFillsMissingDays) {
    // Across the new year, with a day missing in the middle and an older bucket left out.
    const Buckets buckets = {day("2026-12-20", 9), day("2026-12-28", 1, 2), day("2026-12-31", 0, 4),
                             day("2027-01-02", 3)};
    const Buckets window = ImpactMetrics::lastSevenDays(buckets, CalendarDay{2027, 1, 2});
    const Buckets expected = {day("2026-12-27"), day("2026-12-28", 1, 2), day("2026-12-29"), day("2026-12-30"),
                              day("2026-12-31", 0, 4), day("2027-01-01"), day("2027-01-02", 3)};
    EXPECT_EQ(window, expected);

    const Buckets empty = ImpactMetrics::lastSevenDays({}, kToday);
    ASSERT_EQ(empty.size(), 7u);
    EXPECT_EQ(empty.front(), day("2026-12-07"));
    EXPECT_EQ(empty.back(), day("2026-12-13"));
}

TEST(ImpactMetricsFigures, TypingSpeedIsMeasuredPerDayFromTwentyFiveCharactersOverFiveSeconds) {
    EXPECT_EQ(ImpactMetrics::dailyWordsPerMinute({}), std::vector<double>{52.0});
    const Buckets buckets = {
        day("2026-12-10", 0, 0, 0, 600, 120),  // 120 words in two minutes
        day("2026-12-11", 0, 0, 0, 24, 60),    // too few characters
        day("2026-12-12", 0, 0, 0, 100, 4.9),  // too short
        day("2026-12-13", 0, 0, 0, 25, 5),     // just enough: 5 words in 1/12 minute
    };
    EXPECT_EQ(ImpactMetrics::dailyWordsPerMinute(buckets), (std::vector<double>{60.0, 52.0, 52.0, 60.0}));

    EXPECT_EQ(ImpactMetrics::measuredWordsPerMinute({}), std::nullopt);
    EXPECT_EQ(ImpactMetrics::measuredWordsPerMinute({day("2026-12-11", 0, 0, 0, 24, 60)}), std::nullopt);
    // The days count together: 749 characters over 189.9 seconds.
    ASSERT_TRUE(ImpactMetrics::measuredWordsPerMinute(buckets).has_value());
    EXPECT_NEAR(*ImpactMetrics::measuredWordsPerMinute(buckets), 749.0 / 5.0 / (189.9 / 60.0), 1e-9);
    // Not capped, unlike the speed that time saved is worked out at.
    EXPECT_NEAR(*ImpactMetrics::measuredWordsPerMinute({day("2026-12-13", 0, 0, 0, 10000, 6)}), 20000.0, 1e-9);
}

TEST(ImpactMetricsFigures, MinutesSavedCreditTwelveKeystrokesPerUncoveredCorrection) {
    struct Case {
        const char* name;
        DailyCorrectionBucket bucket;
        double seconds;
    };
    const std::vector<Case> cases = {
        // 36 keystrokes at 52 words per minute: 20.77 s, rounded.
        {"corrections without keystrokes", day("d", 1, 2), 21},
        // 15 + (10 - 7) x 12 = 51 keystrokes: 29.42 s.
        {"keystrokes covering some corrections", day("d", 4, 6, 15), 29},
        // 8 keystrokes cover all 4 corrections; at the measured 60 words per minute.
        {"keystrokes covering every correction", day("d", 4, 0, 8, 600, 120), 4},
        {"typing only", day("d", 0, 0, 0, 600, 120), 0},
        {"keystrokes without corrections", day("d", 0, 0, 26), 15},
        // Measured speeds beyond 180 count as 180: 12 keystrokes in 0.8 s, times 2.5.
        {"speed above the cap", day("d", 1, 0, 0, 10000, 6), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::dailyMinutesSaved({c.bucket}), std::vector<double>{c.seconds / 60.0}) << c.name;
    }
    EXPECT_TRUE(ImpactMetrics::dailyMinutesSaved({}).empty());
    EXPECT_EQ(ImpactMetrics::secondsSaved({day("a", 1, 2), day("b", 4, 6, 15), day("c")}), 21 + 29);
}

TEST(ImpactMetricsFigures, CountUpScalesByProgressUnlessMotionIsReduced) {
    struct Case {
        std::int64_t value;
        double progress;
        bool reduceMotion;
        std::int64_t shown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {3660, 0.0, false, 0},   {3660, 1.0, false, 3660}, {3660, 2.0, false, 3660}, {3660, -1.0, false, 0},
        {3660, nan, false, 0},   {3660, 0.0, true, 3660},  {3660, nan, true, 3660},  {1, 0.5, false, 1},
        {-1, 0.5, false, -1},    {3, 0.5, false, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::animatedCount(c.value, c.progress, c.reduceMotion), c.shown)
            << c.value << " at " << c.progress << (c.reduceMotion ? " reduced" : "");
    }
}

TEST(ImpactMetricsPlot, SeriesArePlacedBetweenTheInsetsAndSpreadAcrossTheWidth) {
    // No typing sample: 52 against the top of 61.36 in an 86-point plot (62 between the insets).
    const double assumed = 8.0 + 62.0 * (1.0 - 52.0 / 61.36);
    const std::vector<Point> flat = ImpactMetrics::typingSpeedPoints({}, 300, 86);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_NEAR(flat[0].y, 17.46, 0.01);
    EXPECT_EQ(flat[0], (Point{0, assumed}));
    EXPECT_EQ(flat[1], (Point{300, assumed}));

    // The fastest day gets headroom of 1.18 above it.
    const Buckets speeds = {day("a", 0, 0, 0, 1000, 60), day("b"), day("c", 0, 0, 0, 500, 60)};
    const std::vector<Point> points = ImpactMetrics::typingSpeedPoints(speeds, 100, 86);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_EQ(points[1].x, 50.0);
    EXPECT_EQ(points[2].x, 100.0);
    EXPECT_NEAR(points[0].y, 8.0 + 62.0 * (1.0 - 1 / 1.18), 1e-9);
    EXPECT_NEAR(points[2].y, 8.0 + 62.0 * (1.0 - 100.0 / 236.0), 1e-9);
    // Values beyond the top, below zero or no number at all stay inside the plot.
    EXPECT_EQ(ImpactMetrics::typingSpeedY(speeds, 1000, 86), 8.0);
    EXPECT_EQ(ImpactMetrics::typingSpeedY(speeds, -3, 86), 70.0);
    EXPECT_EQ(ImpactMetrics::typingSpeedY(speeds, std::numeric_limits<double>::quiet_NaN(), 86), 70.0);
    // A plot lower than its insets still has a height of 1.
    EXPECT_EQ(ImpactMetrics::typingSpeedY({}, 0, 10), 9.0);

    // Nothing saved lies on the bottom line; the top is at least one minute.
    EXPECT_EQ(ImpactMetrics::timeSavedPoints({}, 360, 102), (std::vector<Point>{{0, 86}, {360, 86}}));
    const std::vector<Point> saved = ImpactMetrics::timeSavedPoints({day("a", 1, 2), day("b")}, 360, 102);
    EXPECT_EQ(saved, (std::vector<Point>{{0, 8.0 + 78.0 * (1.0 - 0.35)}, {360, 86}}));
}

TEST_F(ImpactMetricsTest, CompactNumbersAndAxisLabelsKeepOneDecimalBelowTen) {
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> cases = {{2.96, "3"},  {2.5, "2,5"}, {9.94, "9,9"}, {9.96, "10"},
                                     {12.4, "12"}, {0.04, "0"},  {10.5, "11"},  {-2.5, "-2,5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::compactNumber(c.value, ","), c.text) << c.value;
    }

    struct Label {
        const char* language;
        double minutes;
        bool inHours;
        const char* text;
    };
    const std::vector<Label> labels = {
        {"en", 0, false, "0"},        {"en", -3, true, "0"},         {"en", 1, false, "1 min"},
        {"en", 0.5, false, "0.5 min"}, {"en", 60, false, "60 min"},   {"en", 30, false, "30 min"},
        {"en", 120, true, "2 h"},      {"en", 60, true, "1 h"},       {"en", 30, true, "0.5 h"},
        {"ru", 0.5, false, "0,5 мин"}, {"ru", 120, true, "2 ч"},
    };
    for (const Label& l : labels) {
        const StatisticsLocale chosen = locale(l.language, std::string(l.language) == "ru" ? "," : ".");
        EXPECT_EQ(ImpactMetrics::minutesAxisLabel(l.minutes, l.inHours, chosen), l.text) << l.minutes;
    }
}

TEST_F(ImpactMetricsTest, DurationsInBothLanguages) {
    struct Case {
        std::int64_t seconds;
        std::vector<DurationPart> english;
        std::vector<DurationPart> russian;
    };
    const std::vector<Case> cases = {
        {0, {{"0", "min"}}, {{"0", "мин"}}},
        {-30, {{"0", "min"}}, {{"0", "мин"}}},
        {59, {{"<1", "min"}}, {{"<1", "мин"}}},
        {119, {{"1", "min"}}, {{"1", "мин"}}},
        {3599, {{"59", "min"}}, {{"59", "мин"}}},
        {3600, {{"1", "h"}}, {{"1", "ч"}}},
        {3660, {{"1", "h"}, {"1", "min"}}, {{"1", "ч"}, {"1", "мин"}}},
        {36500, {{"10", "h"}, {"8", "min"}}, {{"10", "ч"}, {"8", "мин"}}},
        {90000, {{"25", "h"}}, {{"25", "ч"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::durationParts(c.seconds, locale("en").texts), c.english) << c.seconds;
        EXPECT_EQ(ImpactMetrics::durationParts(c.seconds, locale("ru").texts), c.russian) << c.seconds;
    }
    EXPECT_EQ(ImpactMetrics::durationText(3660, locale("en").texts), "1 h 1 min");
    EXPECT_EQ(ImpactMetrics::durationText(59, locale("ru").texts), "<1 мин");
}

TEST_F(ImpactMetricsTest, RelativeTimesTakeThePluralFormOfTheirCount) {
    struct Case {
        double seconds;
        const char* english;
        const char* russian;
    };
    constexpr double kDay = 86400;
    const std::vector<Case> cases = {
        {-120, "just now", "только что"},
        {59, "just now", "только что"},
        {60, "1 min ago", "1 мин назад"},
        {3599, "59 min ago", "59 мин назад"},
        {3600, "1 h ago", "1 ч назад"},
        {86399, "23 h ago", "23 ч назад"},
        {kDay, "yesterday", "вчера"},
        {2 * kDay - 1, "yesterday", "вчера"},
        {2 * kDay, "2 days ago", "2 дня назад"},
        {5 * kDay, "5 days ago", "5 дней назад"},
        {6 * kDay, "6 days ago", "6 дней назад"},
        {7 * kDay, "1 week ago", "1 неделю назад"},
        {20 * kDay, "2 weeks ago", "2 недели назад"},
        {35 * kDay, "5 weeks ago", "5 недель назад"},
        {147 * kDay, "21 weeks ago", "21 неделю назад"},
        {std::numeric_limits<double>::quiet_NaN(), "just now", "только что"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::relativeTimeText(c.seconds, locale("en")), c.english) << c.seconds;
        EXPECT_EQ(ImpactMetrics::relativeTimeText(c.seconds, locale("ru")), c.russian) << c.seconds;
    }
}

TEST_F(ImpactMetricsTest, DatesAreWrittenInTheInterfaceLanguage) {
    EXPECT_EQ(ImpactMetrics::monthTitle(kToday, locale("en")), "December 2026");
    // The month standing alone, in the nominative, never "декабря".
    EXPECT_EQ(ImpactMetrics::monthTitle(kToday, locale("ru")), "Декабрь 2026");
    EXPECT_EQ(ImpactMetrics::monthTitle({2026, 5, 1}, locale("ru")), "Май 2026");
    EXPECT_EQ(ImpactMetrics::monthTitle(kToday, locale("C")), "December 2026");

    struct Case {
        std::optional<std::string_view> identifier;
        const char* english;
        const char* russian;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "today", "сегодня"},
        {"today", "today", "сегодня"},
        {"2026-12-07", "Dec 7", "7 дек."},
        {"2027-01-02", "Jan 2", "2 янв."},
        {"2026-12", "2026-12", "2026-12"},
        // Three numbers naming no day show today's date.
        {"2026-02-30", "Dec 13", "13 дек."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImpactMetrics::dayLabel(c.identifier, kToday, locale("en")), c.english) << c.english;
        EXPECT_EQ(ImpactMetrics::dayLabel(c.identifier, kToday, locale("ru")), c.russian) << c.russian;
    }

    const Buckets week = ImpactMetrics::lastSevenDays({}, kToday);
    EXPECT_EQ(ImpactMetrics::dayLabel(week.front().dayIdentifier, kToday, locale("en")), "Dec 7");
    EXPECT_EQ(ImpactMetrics::middleDayLabel(week, kToday, locale("en")), "Dec 10");
    EXPECT_EQ(ImpactMetrics::lastDayLabel(week, kToday, locale("en")), "Dec 13");
    EXPECT_EQ(ImpactMetrics::middleDayLabel({}, kToday, locale("ru")), "сегодня");
    EXPECT_EQ(ImpactMetrics::lastDayLabel({}, kToday, locale("en")), "today");
}

TEST_F(ImpactMetricsTest, SummaryLabelsLayoutTagsAndSampleSizes) {
    EXPECT_EQ(ImpactMetrics::summaryLabels(locale("en").texts), (std::array<std::string, 3>{"Total", "Auto", "Manual"}));
    EXPECT_EQ(ImpactMetrics::summaryLabels(locale("ru").texts),
              (std::array<std::string, 3>{"Всего", "Авто", "Вручную"}));

    struct Tag {
        const char* text;
        const char* tag;
    };
    const std::vector<Tag> tags = {{"", "EN"},         {"hello", "EN"},       {"привет", "RU"},
                                   {"abcд", "RU"},     {"ё", "RU"},           {"ӿ", "RU"},
                                   {"\u0500\u0501", "EN"}, {"Ω", "EN"}};
    for (const Tag& t : tags) {
        EXPECT_EQ(ImpactMetrics::layoutTag(t.text), t.tag) << t.text;
    }

    struct Sample {
        std::int64_t characters;
        bool russian;
        const char* text;
    };
    const std::vector<Sample> samples = {
        {0, false, "0 chars"},       {1, false, "1 char"},          {999, false, "999 chars"},
        {1000, false, "1.0k chars"}, {12345, false, "12.3k chars"}, {1, true, "1 символ"},
        {3, true, "3 символа"},      {999, true, "999 символов"},
        // 12,342 would take "символа"; after "12.3k" the noun is that of a round thousand.
        {12342, true, "12.3k символов"}, {21001, true, "21.0k символов"},
        // Each unit keeps to three digits before the point; what rounds to a thousand of one is 1.0 of the next.
        {999'949, false, "999.9k chars"},
        {999'950, false, "1.0M chars"},
        {1'000'000, true, "1.0M символов"},
        {12'345'678, true, "12.3M символов"},
        {999'950'000, false, "1.0G chars"},
        {2'000'000'001, true, "2.0G символов"},
        {999'950'000'000, true, "1.0T символов"},
        {1'500'000'000'000'000, false, "1.5P chars"},
        {999'950'000'000'000'000, true, "1.0E символов"},
        {std::numeric_limits<std::int64_t>::max(), false, "9.2E chars"},
        {std::numeric_limits<std::int64_t>::max(), true, "9.2E символов"},
    };
    for (const Sample& s : samples) {
        EXPECT_EQ(ImpactMetrics::characterSampleText(s.characters, s.russian), s.text) << s.characters;
    }
}

}  // namespace
}  // namespace orv
