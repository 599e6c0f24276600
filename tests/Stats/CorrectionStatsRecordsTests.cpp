#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsRecords.hpp"
#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

TEST(DailyCorrectionBucket, TypingSpeedAndSecondsSaved) {
    struct Case {
        const char* what;
        DailyCorrectionBucket bucket;
        double wordsPerMinute;
        bool estimated;
        std::int64_t secondsSaved;
    };
    const Case cases[] = {
        {"24 characters are too few to measure", {"d", 0, 0, 0, 24, 600}, 52.0, true, 0},
        {"25 characters over 6 seconds", {"d", 0, 0, 0, 25, 6}, 50.0, false, 0},
        {"4.9 seconds are too short to measure", {"d", 0, 0, 0, 1000, 4.9}, 52.0, true, 0},
        // 8 + (10 - 4) x 12 = 80 keystrokes at 260 characters a minute.
        {"partly measured keystrokes are topped up", {"d", 10, 0, 8}, 52.0, true, 46},
        {"nothing measured: 12 per correction", {"d", 1, 2}, 52.0, true, 21},
        {"enough measured: taken as they are", {"d", 2, 1, 60}, 52.0, true, 35},
        {"keystrokes without corrections", {"d", 0, 0, 26}, 52.0, true, 15},
        // 300 words a minute count as 180: 900 characters a minute.
        {"a measured speed above the cap", {"d", 0, 5, 60, 2500, 100}, 300.0, false, 10},
        // A stored negative count is taken as it stands and credits nothing.
        {"negative corrections from a stored document", {"d", -3, 0, 0}, 52.0, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.bucket.wordsPerMinute(), c.wordsPerMinute) << c.what;
        EXPECT_EQ(c.bucket.isUsingEstimatedTypingSpeed(), c.estimated) << c.what;
        EXPECT_EQ(c.bucket.estimatedSecondsSaved(), c.secondsSaved) << c.what;
    }

    DailyCorrectionBucket stored;
    stored.manualCorrections = 1;
    stored.savedKeystrokes = -5;
    EXPECT_EQ(stored.estimatedSecondsSaved(), 7) << "a negative stored keystroke count";
    stored.manualCorrections = kMaxCount;
    stored.automaticCorrections = kMaxCount;
    // The corrections and their keystrokes stop at the largest count instead of wrapping round to negative.
    EXPECT_EQ(stored.estimatedSecondsSaved(), 5321176175108525056);
}

TEST(DailyCorrectionBucket, ConstructionClampsWhatCannotBeNegative) {
    const DailyCorrectionBucket bucket("2025-03-12", 1, 2, -4, -5, -6.0);
    EXPECT_EQ(bucket, DailyCorrectionBucket("2025-03-12", 1, 2, 0, 0, 0.0));
    EXPECT_EQ(DailyCorrectionBucket("d", 0, 0, 0, 0, std::numeric_limits<double>::quiet_NaN()).activeTypingSeconds, 0);
    EXPECT_EQ(DailyCorrectionBucket("d", 0, 0, 0, 0, std::numeric_limits<double>::infinity()).activeTypingSeconds, 0);
    EXPECT_EQ(AppCorrectionStat("a", "A", -1, -2, 0, 0, {}).totalFixes(), 0);
    EXPECT_EQ(AchievementExternalContext(-1, 2, -3, 4), AchievementExternalContext(0, 2, 0, 4));
}

TEST(CorrectionStats, EstimatedSecondsSaved) {
    struct Case {
        std::int64_t keystrokes;
        double wordsPerMinute;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {12, 52.0, 7},    // one correction at the assumed speed
        {100, 60.0, 50},
        {100, 250.0, 17},  // as for 180
        {100, 180.0, 17},
        {0, 60.0, 0},
        {-5, 60.0, 0},
        {1, 0.5, 30},     // below 1 word a minute counts as 1
        {kMaxCount, 60.0, kMaxCount / 2 + 1},
        {kMaxCount, 1.0, kMaxCount},  // 30 seconds a keystroke would overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectionStats::estimatedSecondsSaved(c.keystrokes, c.wordsPerMinute), c.seconds)
            << c.keystrokes << " at " << c.wordsPerMinute;
    }
}

TEST(CorrectionStats, DirectionAndDominantLayout) {
    struct DirectionCase {
        const char* original;
        const char* replacement;
        CorrectionDirection direction;
    };
    const DirectionCase directions[] = {
        {"руддщ", "hello", CorrectionDirection::ruToEn},
        {"ghbdtn", "привет", CorrectionDirection::enToRu},
        {"hello", "world", CorrectionDirection::unknown},
        {"привет", "мир", CorrectionDirection::unknown},
        {"Ӂ", "x", CorrectionDirection::ruToEn},         // U+04C1, the end of the block
        {"x", "\u0500", CorrectionDirection::unknown},  // Cyrillic Supplement is outside it
    };
    for (const DirectionCase& c : directions) {
        EXPECT_EQ(correctionDirection(c.original, c.replacement), c.direction) << c.original << " " << c.replacement;
    }

    struct LayoutCase {
        std::int64_t enToRu;
        std::int64_t ruToEn;
        std::optional<SuggestedLayout> layout;
        double share;
    };
    const LayoutCase layouts[] = {
        {3, 3, SuggestedLayout::russian, 0.5},
        {1, 3, SuggestedLayout::english, 0.75},
        {8, 2, SuggestedLayout::russian, 0.8},
        {0, 0, std::nullopt, 0.0},
    };
    for (const LayoutCase& c : layouts) {
        const AppCorrectionStat app("a", "A", c.enToRu, c.ruToEn, 0, 0, {});
        EXPECT_EQ(app.dominantLayout(), c.layout) << c.enToRu << "/" << c.ruToEn;
        EXPECT_DOUBLE_EQ(app.dominantShare(), c.share) << c.enToRu << "/" << c.ruToEn;
    }
}

}  // namespace
}  // namespace orv
