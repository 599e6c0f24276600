#include "UI/Statistics/DailyChartRules.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/UILocale.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

TEST(DailyChartRules, TimeSavedAxisSwitchesToHoursFromAnHourAtTheTop) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    defaults.set(kUILanguageKey, std::string("en"));
    const StatisticsLocale english{texts, "en", "."};

    struct Case {
        const char* name;
        ImpactMetrics::Buckets buckets;
        std::array<std::string, 3> labels;
        bool nothingSaved;
    };
    // At 52 words per minute, 6,188 keystrokes save 59.5 minutes and 12,480 save two hours.
    const std::vector<Case> cases = {
        {"no buckets", {}, {"1 min", "0.5 min", "0"}, true},
        {"days without corrections", {DailyCorrectionBucket("2026-12-12", 0, 0, 0, 500, 60)},
         {"1 min", "0.5 min", "0"}, true},
        {"under an hour", {DailyCorrectionBucket("a", 0, 0, 6188), DailyCorrectionBucket("b", 1, 0)},
         {"60 min", "30 min", "0"}, false},
        {"two hours", {DailyCorrectionBucket("a", 0, 0, 12480)}, {"2 h", "1 h", "0"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyChartRules::timeSavedAxisLabels(c.buckets, english), c.labels) << c.name;
        EXPECT_EQ(DailyChartRules::showsNothingSaved(c.buckets), c.nothingSaved) << c.name;
    }

    const CalendarDay today{2026, 12, 13};
    EXPECT_EQ(DailyChartRules::dayLabels(ImpactMetrics::lastSevenDays({}, today), today, english),
              (std::array<std::string, 3>{"Dec 7", "Dec 10", "Dec 13"}));
    EXPECT_EQ(DailyChartRules::dayLabels({}, today, english), (std::array<std::string, 3>{"today", "today", "today"}));
}

}  // namespace
}  // namespace orv
