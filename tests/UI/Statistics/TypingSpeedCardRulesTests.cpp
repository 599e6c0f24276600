#include "UI/Statistics/TypingSpeedCardRules.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/UILocale.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

constexpr CalendarDay kTypingDay{2026, 12, 13};

// A snapshot whose lifetime speed is measured from its buckets, as the store makes it.
CorrectionImpactSnapshot measured(std::vector<DailyCorrectionBucket> buckets) {
    CorrectionImpactSnapshot snapshot;
    for (const DailyCorrectionBucket& bucket : buckets) {
        snapshot.typingCharacters += bucket.typingCharacters;
        snapshot.activeTypingSeconds += bucket.activeTypingSeconds;
    }
    snapshot.typingWordsPerMinute = snapshot.typingCharacters / 5.0 / (snapshot.activeTypingSeconds / 60.0);
    snapshot.isUsingEstimatedTypingSpeed = false;
    snapshot.dailyBuckets = std::move(buckets);
    return snapshot;
}

DailyCorrectionBucket typed(const char* day, std::int64_t characters, double seconds) {
    return DailyCorrectionBucket(day, 0, 0, 0, characters, seconds);
}

class TypingSpeedCardRulesTest : public ::testing::Test {
protected:
    TypingSpeedFigures figures(const CorrectionImpactSnapshot& snapshot, const std::string& language = "en") {
        defaults_.set(kUILanguageKey, language);
        return typingSpeedFigures(snapshot, kTypingDay, StatisticsLocale{texts_, language, "."});
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(TypingSpeedCardRulesTest, AnAssumedSpeedIsABaselineWhateverTodaysTyping) {
    CorrectionImpactSnapshot snapshot;
    snapshot.typingWordsPerMinute = 52;
    snapshot.isUsingEstimatedTypingSpeed = true;
    snapshot.dailyBuckets = {typed("2026-12-13", 300, 60)};
    const TypingSpeedFigures shown = figures(snapshot);
    EXPECT_TRUE(shown.estimated);
    EXPECT_EQ(shown.charactersPerMinute, 260);
    EXPECT_EQ(shown.wordsPerMinuteText, "52 wpm");
    EXPECT_EQ(shown.comparisonText, "baseline until enough local typing is sampled");
    ASSERT_EQ(shown.week.size(), 7U);
    EXPECT_EQ(shown.week.front().dayIdentifier, "2026-12-07");
    EXPECT_EQ(shown.week.back().dayIdentifier, "2026-12-13");
}

TEST_F(TypingSpeedCardRulesTest, HalvesRoundAwayFromZero) {
    CorrectionImpactSnapshot snapshot;
    snapshot.typingWordsPerMinute = 61.5;
    snapshot.isUsingEstimatedTypingSpeed = false;
    EXPECT_EQ(figures(snapshot).charactersPerMinute, 308);
    EXPECT_EQ(figures(snapshot).wordsPerMinuteText, "62 wpm");
    snapshot.typingWordsPerMinute = 61.3;
    EXPECT_EQ(figures(snapshot).charactersPerMinute, 307);
    EXPECT_EQ(charactersPerMinute(-1.3), -7);
}

TEST_F(TypingSpeedCardRulesTest, TodayIsComparedWithTheSixDaysBeforePooled) {
    struct Case {
        const char* name;
        std::vector<DailyCorrectionBucket> buckets;
        const char* comparison;
        const char* today;
        const char* weekAverage;
    };
    // Today 300 characters in a minute: 60 words per minute, 300 characters per minute.
    const std::vector<Case> cases = {
        {"faster",
         {typed("2026-12-10", 2500, 600), typed("2026-12-13", 300, 60)},
         "+50 cpm vs recent days",
         "300",
         "255"},
        {"within five",
         {typed("2026-12-10", 3050, 600), typed("2026-12-13", 300, 60)},
         "steady vs recent days",
         "300",
         "305"},
        {"slower",
         {typed("2026-12-10", 3060, 600), typed("2026-12-13", 300, 60)},
         "-6 cpm vs recent days",
         "300",
         "305"},
        // Days before the window count neither in the comparison nor in the average.
        {"only older days",
         {typed("2026-11-01", 5000, 600), typed("2026-12-13", 300, 60)},
         "482 cpm from local aggregate",
         "300",
         "300"},
        {"too few characters today",
         {typed("2026-12-10", 2500, 600), typed("2026-12-13", 24, 60)},
         "229 cpm from local aggregate",
         "—",
         "229"},
        {"too short today",
         {typed("2026-12-10", 2500, 600), typed("2026-12-13", 300, 4.9)},
         "278 cpm from local aggregate",
         "—",
         "278"},
        {"too little before today",
         {typed("2026-12-10", 24, 600), typed("2026-12-13", 300, 60)},
         "29 cpm from local aggregate",
         "300",
         "29"},
        {"nothing in the week", {typed("2026-11-01", 2500, 600)}, "250 cpm from local aggregate", "—", "—"},
    };
    for (const Case& c : cases) {
        const TypingSpeedFigures shown = figures(measured(c.buckets));
        EXPECT_EQ(shown.comparisonText, c.comparison) << c.name;
        EXPECT_EQ(shown.todayText, c.today) << c.name;
        EXPECT_EQ(shown.weekAverageText, c.weekAverage) << c.name;
    }
}

TEST_F(TypingSpeedCardRulesTest, TheSampleCountsCharactersInTheInterfacesPluralForms) {
    struct Case {
        std::int64_t characters;
        const char* language;
        const char* sample;
    };
    const std::vector<Case> cases = {
        {1, "en", "1 char"},          {999, "en", "999 chars"}, {1000, "en", "1.0k chars"},
        {12345, "en", "12.3k chars"}, {21, "ru", "21 символ"},  {12342, "ru", "12.3k символов"},
    };
    for (const Case& c : cases) {
        CorrectionImpactSnapshot snapshot;
        snapshot.typingCharacters = c.characters;
        EXPECT_EQ(figures(snapshot, c.language).sampleText, c.sample) << c.characters;
    }
}

}  // namespace
}  // namespace orv
