#include "Stats/CorrectionImpactSnapshot.hpp"

#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Stats/AppLayoutSuggestionEngine.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "StatsTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

TEST(CorrectionImpactSnapshot, EffectiveSavedKeystrokes) {
    struct Case {
        const char* what;
        std::int64_t saved;
        std::int64_t lifetime;
        std::vector<DailyCorrectionBucket> buckets;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"partly measured: 3 + 12 x (4 - 1)", 3, 4, {}, 39},
        {"at least 2 per correction: as measured", 10, 3, {}, 10},
        {"nothing measured and no buckets: 12 each", 0, 3, {}, 36},
        {"no corrections", 25, 0, {}, 25},
        {"no corrections, negative keystrokes", -4, 0, {}, 0},
        {"nothing measured overall: the buckets decide", 0, 5,
         {DailyCorrectionBucket("a", 2, 0, 30), DailyCorrectionBucket("b", 0, 1, 0),
          DailyCorrectionBucket("c", 0, 0, 7)},
         30 + 12 + 7},
        {"buckets that credit nothing fall back to 12 each", -1, 2, {DailyCorrectionBucket("a", 0, 0, 0)}, 24},
        {"a bucket partly measured", 0, 4, {DailyCorrectionBucket("a", 3, 0, 2)}, 2 + 12 * 2},
    };
    for (const Case& c : cases) {
        CorrectionStatsState state;
        state.savedKeystrokes = c.saved;
        state.dailyBuckets = c.buckets;
        EXPECT_EQ(effectiveSavedKeystrokes(state, c.lifetime), c.expected) << c.what;
    }
}

TEST(CorrectionImpactSnapshot, TypingSpeedIsMeasuredOnlyFromEnoughTyping) {
    struct Case {
        std::int64_t characters;
        double seconds;
        double wordsPerMinute;
        bool estimated;
        std::int64_t secondsSaved;  // for 4 corrections, 48 keystrokes
    };
    const Case cases[] = {
        {1000, 4.9, 52.0, true, 28},
        {25, 5.0, 60.0, false, 24},
        {24, 60.0, 52.0, true, 28},
        {5000, 240.0, 250.0, false, 8},  // counted as 180
    };
    for (const Case& c : cases) {
        CorrectionStatsState state;
        state.manualCorrections = 4;
        state.typingCharacters = c.characters;
        state.activeTypingSeconds = c.seconds;
        const CorrectionImpactSnapshot snapshot = CorrectionImpactSnapshot::make(state, {}, 0);
        EXPECT_DOUBLE_EQ(snapshot.typingWordsPerMinute, c.wordsPerMinute) << c.characters << "/" << c.seconds;
        EXPECT_EQ(snapshot.isUsingEstimatedTypingSpeed, c.estimated) << c.characters << "/" << c.seconds;
        EXPECT_EQ(snapshot.savedKeystrokes, 48);
        EXPECT_EQ(snapshot.estimatedSecondsSaved, c.secondsSaved) << c.characters << "/" << c.seconds;
    }
}

TEST(CorrectionImpactSnapshot, TopWordsAndAchievementLists) {
    CorrectionStatsState state;
    for (int i = 0; i < 12; ++i) {
        state.lifetimeMostCorrectedWords["word" + std::to_string(i)] = WordStat{1, 100.0 + i, "x"};
    }
    state.lifetimeMostCorrectedWords["often"] = WordStat{5, 1, "jaty"};
    state.monthlyMostCorrectedWords["often"] = WordStat{2, 1, "jaty"};
    for (const char* id : {"first_fix", "keystrokes_1k", "time_30m", "streak_7d", "mode_explorer", "polyglot"}) {
        state.unlockedAchievements[id] = AchievementUnlock{id, 1.0, std::nullopt};
    }
    state.unlockedAchievements["corrections_100"] = AchievementUnlock{"corrections_100", 5000, std::nullopt};

    const CorrectionImpactSnapshot snapshot = CorrectionImpactSnapshot::make(state, {}, 0);

    ASSERT_EQ(snapshot.topLifetimeWords.size(), 10u);
    EXPECT_EQ(snapshot.topLifetimeWords[0], (TopWord{"often", 5, "jaty", 1}));
    EXPECT_EQ(snapshot.topLifetimeWords[1].word, "word11");  // equal counts: most recently fixed first
    EXPECT_EQ(snapshot.topLifetimeWords[9].word, "word3");
    EXPECT_THAT(snapshot.topMonthlyWords, ElementsAre(TopWord{"often", 2, "jaty", 1}));
    EXPECT_EQ(snapshot.lifetimeDistinctWordCount, 13);
    EXPECT_EQ(snapshot.monthlyDistinctWordCount, 1);
    // Unlocks granted in bulk on the first evaluation carry time 1.0 and are never "recent".
    EXPECT_THAT(snapshot.recentAchievements, ElementsAre(Field(&AchievementUnlock::id, "corrections_100")));
    ASSERT_EQ(snapshot.allAchievements.size(), 7u);
    EXPECT_EQ(snapshot.allAchievements[0].id, "corrections_100");
    EXPECT_THAT(CorrectionStatsStore::topWords(state.lifetimeMostCorrectedWords, -1), ::testing::IsEmpty());
    // Equal in count and time, the words keep their own order, also where the limit cuts between them.
    const std::map<std::string, WordStat> tied = {{"c", {1, 5, "c"}}, {"a", {1, 5, "a"}}, {"b", {1, 5, "b"}}};
    EXPECT_THAT(CorrectionStatsStore::topWords(tied, 2),
                ElementsAre(Field(&TopWord::word, "a"), Field(&TopWord::word, "b")));
}

TEST(CorrectionImpactSnapshot, SevenDayMeasuredSpeedUsesTheLastSevenBuckets) {
    CorrectionStatsState state;
    EXPECT_FALSE(CorrectionStatsStore::sevenDayMeasuredWPM(state));
    state.dailyBuckets.emplace_back("2025-01-01", 0, 0, 0, 100000, 1);  // the eighth from the end is left out
    for (int day = 1; day <= 7; ++day) {
        state.dailyBuckets.emplace_back("2025-01-0" + std::to_string(day + 1), 0, 0, 0, 50, 10);
    }
    EXPECT_DOUBLE_EQ(*CorrectionStatsStore::sevenDayMeasuredWPM(state), 60.0);

    state.dailyBuckets = {DailyCorrectionBucket("2025-01-01", 0, 0, 0, 12, 10),
                          DailyCorrectionBucket("2025-01-02", 0, 0, 0, 12, 10)};
    EXPECT_FALSE(CorrectionStatsStore::sevenDayMeasuredWPM(state));
}

TEST(AppLayoutSuggestionEngine, OffersTheBusiestApplicationTypedMostlyOneWay) {
    constexpr TimeInterval kNow = 1741786200;
    constexpr TimeInterval kDay = 86400;
    const AppCorrectionStat base("com.example.app", "Example", 20, 0, 0, kNow - kDay,
                                 {"2025-03-01", "2025-03-02", "2025-03-03", "2025-03-04", "2025-03-05"});
    struct Inputs {
        std::map<std::string, AppCorrectionStat> stats;
        std::map<std::string, SuggestedLayout> layoutDefaults;
        std::set<std::string> dismissed;
        std::map<std::string, std::int64_t> snoozed;
    };
    auto with = [&](std::function<void(AppCorrectionStat&)> change) {
        AppCorrectionStat app = base;
        change(app);
        return Inputs{{{app.bundleID, app}}, {}, {}, {}};
    };
    const AppLayoutSuggestion offered{"com.example.app", "Example", 20, SuggestedLayout::russian};
    struct Case {
        const char* what;
        Inputs inputs;
        std::optional<AppLayoutSuggestion> expected;
    };
    const Case cases[] = {
        {"20 fixes, all one way, on 5 days", with([](AppCorrectionStat&) {}), offered},
        {"19 fixes", with([](AppCorrectionStat& a) { a.enToRuFixes = 19; }), std::nullopt},
        {"16 of 20 one way", with([](AppCorrectionStat& a) { a.enToRuFixes = 16; a.ruToEnFixes = 4; }), offered},
        {"15 of 20 one way", with([](AppCorrectionStat& a) { a.enToRuFixes = 15; a.ruToEnFixes = 5; }), std::nullopt},
        {"16 of 21 one way", with([](AppCorrectionStat& a) { a.enToRuFixes = 16; a.ruToEnFixes = 5; }), std::nullopt},
        {"17 of 21 one way", with([](AppCorrectionStat& a) { a.enToRuFixes = 17; a.ruToEnFixes = 4; }),
         AppLayoutSuggestion{"com.example.app", "Example", 21, SuggestedLayout::russian}},
        {"mostly Russian to English", with([](AppCorrectionStat& a) { a.enToRuFixes = 1; a.ruToEnFixes = 24; }),
         AppLayoutSuggestion{"com.example.app", "Example", 25, SuggestedLayout::english}},
        {"4 days", with([](AppCorrectionStat& a) { a.distinctActiveDays.erase("2025-03-01"); }), std::nullopt},
        {"last fixed exactly 30 days ago", with([&](AppCorrectionStat& a) { a.lastFixAt = kNow - 30 * kDay; }),
         offered},
        {"last fixed a second before that", with([&](AppCorrectionStat& a) { a.lastFixAt = kNow - 30 * kDay - 1; }),
         std::nullopt},
        {"no name", with([](AppCorrectionStat& a) { a.appName = ""; }),
         AppLayoutSuggestion{"com.example.app", "com.example.app", 20, SuggestedLayout::russian}},
        {"off by default", with([](AppCorrectionStat& a) { a.bundleID = "com.apple.Terminal"; }), std::nullopt},
        {"a code editor", with([](AppCorrectionStat& a) { a.bundleID = "com.microsoft.VSCode"; }), std::nullopt},
        {"dismissed", Inputs{{{base.bundleID, base}}, {}, {"com.example.app"}, {}}, std::nullopt},
        {"a layout is stored", Inputs{{{base.bundleID, base}}, {{"com.example.app", SuggestedLayout::english}}, {}, {}},
         std::nullopt},
        {"snoozed 9 fixes ago", Inputs{{{base.bundleID, base}}, {}, {}, {{"com.example.app", 11}}}, std::nullopt},
        {"snoozed 10 fixes ago", Inputs{{{base.bundleID, base}}, {}, {}, {{"com.example.app", 10}}}, offered},
        {"the one with more fixes",
         Inputs{{{"com.example.app", base},
                 {"com.example.busy",
                  AppCorrectionStat("com.example.busy", "Busy", 0, 30, 0, kNow, base.distinctActiveDays)}},
                {}, {}, {}},
         AppLayoutSuggestion{"com.example.busy", "Busy", 30, SuggestedLayout::english}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppLayoutSuggestionEngine::suggestions(c.inputs.stats, c.inputs.layoutDefaults, c.inputs.dismissed,
                                                         c.inputs.snoozed, BuiltInAppRules::defaultBlacklist(),
                                                         BuiltInAppRules::codeEditors(), kNow),
                  c.expected)
            << c.what;
    }
}

class StoredLayoutDefaultsTest : public StatsStoreTest {};

TEST_F(StoredLayoutDefaultsTest, LayoutDefaultsDecodeAsStringsAndHideTheSuggestion) {
    auto text = [](std::string_view json) {
        return PropertyListValue(PropertyListValue::Data(json.begin(), json.end()));
    };
    struct Case {
        std::optional<PropertyListValue> stored;
        std::map<std::string, SuggestedLayout> expected;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {text(R"({"com.a":"english","com.b":"russian"})"),
         {{"com.a", SuggestedLayout::english}, {"com.b", SuggestedLayout::russian}}},
        {text(R"({"com.a":"english","com.b":"German"})"), {{"com.a", SuggestedLayout::english}}},
        {text(R"({"com.a":1})"), {}},
        {text(R"(["english"])"), {}},
        {PropertyListValue(R"({"com.a":"english"})"), {}},
    };
    const AppLayoutDefaultsStore layouts(defaults);
    for (const Case& c : cases) {
        if (c.stored) {
            defaults.set("appLayoutDefaultsJSON", *c.stored);
        } else {
            defaults.remove("appLayoutDefaultsJSON");
        }
        EXPECT_EQ(layouts.load(), c.expected);
    }

    CorrectionStatsState state;
    state.periodIdentifier = "2025-03";
    state.installDate = 1;
    state.appCorrectionStats["com.a"] =
        AppCorrectionStat("com.a", "A", 25, 0, 0, clock.now().timeIntervalSince1970(), {"1", "2", "3", "4", "5"});
    storeState(state);
    defaults.remove("appLayoutDefaultsJSON");
    EXPECT_EQ(store.impactSnapshot().appLayoutSuggestion,
              (AppLayoutSuggestion{"com.a", "A", 25, SuggestedLayout::russian}));
    defaults.set("appLayoutDefaultsJSON", text(R"({"com.a":"russian"})"));
    EXPECT_FALSE(store.impactSnapshot().appLayoutSuggestion);
}

TEST_F(StoredLayoutDefaultsTest, SavingReplacesTheStoredLayoutsAsJsonData) {
    AppLayoutDefaultsStore layouts(defaults);
    layouts.save({{"com.b", SuggestedLayout::russian}, {"com.a", SuggestedLayout::english}});
    const std::string json = R"({"com.a":"english","com.b":"russian"})";
    EXPECT_EQ(defaults.data("appLayoutDefaultsJSON"), PropertyListValue::Data(json.begin(), json.end()));

    layouts.save({});
    EXPECT_THAT(layouts.load(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace orv
