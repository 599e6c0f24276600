#include "Stats/CorrectionStatsStore.hpp"

#include "Stats/AchievementCatalog.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "StatsTestSupport.hpp"
#include "Support/LogCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// A document already in the current month with an install date, so that loading it changes nothing.
CorrectionStatsState currentDocument() {
    CorrectionStatsState state;
    state.periodIdentifier = "2025-03";
    state.installDate = 1.0;
    return state;
}

class CorrectionStatsStoreTest : public StatsStoreTest {
protected:
    double now() const { return clock.now().timeIntervalSince1970(); }

    // What the engine and the controller do for one applied automatic correction.
    void recordAutomatic(std::string_view original, std::string_view replacement,
                         std::optional<std::string_view> bundleID = "com.example.app") {
        store.countAutomaticCorrection();
        store.recordAutomaticCorrection(original, replacement, bundleID, "Example", AutoMode::normal);
    }
};

TEST_F(CorrectionStatsStoreTest, FirstLoadWritesAFreshDocumentAndLaterLoadsWriteNothing) {
    const CorrectionImpactSnapshot snapshot = store.impactSnapshot();

    CorrectionStatsState expected;
    expected.periodIdentifier = "2025-03";
    expected.installDate = now();
    EXPECT_EQ(storedState(), expected);
    EXPECT_EQ(snapshot.periodIdentifier, "2025-03");
    EXPECT_EQ(snapshot.lifetimeCorrections, 0);
    EXPECT_EQ(snapshot.savedKeystrokes, 0);
    EXPECT_EQ(snapshot.typingWordsPerMinute, 52.0);
    EXPECT_TRUE(snapshot.isUsingEstimatedTypingSpeed);
    EXPECT_EQ(snapshot.estimatedSecondsSaved, 0);
    EXPECT_FALSE(snapshot.appLayoutSuggestion);

    const int writes = defaults.writes;
    clock.advance(3600);
    EXPECT_EQ(store.loadState(), expected);
    EXPECT_EQ(defaults.writes, writes);
}

TEST_F(CorrectionStatsStoreTest, ANewMonthResetsOnlyTheMonthlyFigures) {
    CorrectionStatsState lastMonth = currentDocument();
    lastMonth.periodIdentifier = "2025-02";
    lastMonth.monthlyAutoCorrections = 7;
    lastMonth.manualCorrections = 2;
    lastMonth.automaticCorrections = 9;
    lastMonth.monthlyMostCorrectedWords = {{"привет", WordStat{3, 5, "ghbdtn"}}};
    lastMonth.lifetimeMostCorrectedWords = lastMonth.monthlyMostCorrectedWords;
    lastMonth.longestKnownStreakDays = 4;
    storeState(lastMonth);

    // Shortly after midnight on the first, in local time: still February in UTC.
    clock.set(local(2025, 3, 1, 0, 10));
    const CorrectionImpactSnapshot snapshot = store.impactSnapshot();

    CorrectionStatsState expected = lastMonth;
    expected.periodIdentifier = "2025-03";
    expected.monthlyAutoCorrections = 0;
    expected.monthlyMostCorrectedWords.clear();
    EXPECT_EQ(storedState(), expected);
    EXPECT_EQ(snapshot.monthlyAutoCorrections, 0);
    EXPECT_EQ(snapshot.automaticCorrections, 9);
    EXPECT_THAT(snapshot.topMonthlyWords, IsEmpty());
    EXPECT_EQ(snapshot.topLifetimeWords.size(), 1u);
}

// An unreadable document is replaced by a fresh one, but only after its value is kept next to it; the log says
// where, and never what it held.
TEST_F(CorrectionStatsStoreTest, AnUnreadableDocumentIsKeptAsideBeforeAFreshOneReplacesIt) {
    auto text = [](std::string_view json) {
        return PropertyListValue(PropertyListValue::Data(json.begin(), json.end()));
    };
    struct Case {
        const char* what;
        PropertyListValue stored;
        const char* problem;
    };
    const Case cases[] = {
        {"not JSON", text("{\"periodIdentifier\": \"секрет"), "not JSON"},
        {"no examples",
         text(R"({"periodIdentifier":"2025-03","monthlyAutoCorrections":1,"manualCorrections":40,)"
              R"("automaticCorrections":3,"lifetimeMostCorrectedWords":)"
              R"({"секрет":{"count":1,"lastFixedAt":1,"sampleOriginal":"ctrhtn"}}})"),
         "bad field recentExamples"},
        {"a kind in the wrong case",
         text(R"({"periodIdentifier":"2025-03","monthlyAutoCorrections":1,"manualCorrections":40,)"
              R"("automaticCorrections":3,"recentExamples":[)"
              R"({"id":"1","original":"ctrhtn","replacement":"секрет","kind":"Manual","timestamp":1}]})"),
         "bad field recentExamples.kind"},
        {"a string instead of data", PropertyListValue("секрет"), "not a data value"},
    };
    for (const Case& c : cases) {
        CountingUserDefaults fresh;
        CorrectionStatsStore freshStore(
            fresh, calendar, [this] { return clock.now(); }, 20);
        fresh.set(CorrectionStats::storageKey, c.stored);
        LogCapture log;

        const CorrectionStatsState loaded = freshStore.loadState();

        const std::string asideKey = "correctionStatsJSON.unreadable-20250312T133000Z";
        EXPECT_EQ(fresh.object(asideKey), c.stored) << c.what;
        EXPECT_EQ(loaded.manualCorrections, 0) << c.what;
        EXPECT_EQ(loaded.installDate, now()) << c.what;
        const std::vector<LogEntry> entries = log.entries();
        ASSERT_EQ(entries.size(), 1u) << c.what;
        EXPECT_EQ(entries[0].level, LogLevel::error);
        EXPECT_TRUE(log.contains(c.problem)) << entries[0].message;
        EXPECT_TRUE(log.contains(asideKey)) << entries[0].message;
        EXPECT_FALSE(log.contains("секрет")) << c.what;
        EXPECT_FALSE(log.contains("ctrhtn")) << c.what;

        // A second unreadable value within the same second does not replace the first one kept.
        fresh.set(CorrectionStats::storageKey, PropertyListValue("again"));
        freshStore.loadState();
        EXPECT_EQ(fresh.object(asideKey), c.stored) << c.what;
        EXPECT_EQ(fresh.object(asideKey + "-1"), PropertyListValue("again")) << c.what;
    }
}

TEST_F(CorrectionStatsStoreTest, LoadingDropsStoredExamplesThatMayNotBeKept) {
    CorrectionStatsState state = currentDocument();
    auto example = [](const char* id, const char* original, const char* replacement) {
        return CorrectionExample{id, original, replacement, CorrectionKind::automatic, 5};
    };
    state.recentExamples = {example("1", "ghbdtn", "привет"), example("2", "ghbdtn", "при\nвет"),
                            example("3", "vfhbz", "me@home"), example("4", "руддщ", "hello"),
                            example("5", "ыуу", "example.com")};
    storeState(state);

    const CorrectionStatsState loaded = store.loadState();

    const std::vector<CorrectionExample> kept = {state.recentExamples[0], state.recentExamples[3]};
    EXPECT_EQ(loaded.recentExamples, kept);
    EXPECT_EQ(storedState().recentExamples, kept);
}

// The engine counts when it plans a replacement and withdraws when the replacement fails; counting and
// withdrawing leave every counter where it was, and a withdrawal never goes below 0.
TEST_F(CorrectionStatsStoreTest, CountAtPlanningWithdrawOnFailure) {
    AutomaticCorrectionCounting& counting = store;
    auto counters = [&] {
        const CorrectionImpactSnapshot snapshot = store.impactSnapshot();
        const std::int64_t today =
            snapshot.dailyBuckets.empty() ? -1 : snapshot.dailyBuckets.back().automaticCorrections;
        return std::vector<std::int64_t>{snapshot.monthlyAutoCorrections, snapshot.automaticCorrections, today};
    };

    counting.countAutomaticCorrection();
    EXPECT_EQ(counters(), (std::vector<std::int64_t>{1, 1, 1}));
    counting.withdrawAutomaticCorrection();
    EXPECT_EQ(counters(), (std::vector<std::int64_t>{0, 0, 0}));
    counting.withdrawAutomaticCorrection();
    EXPECT_EQ(counters(), (std::vector<std::int64_t>{0, 0, 0}));

    // An applied correction was counted at planning and is not counted again when recorded.
    counting.countAutomaticCorrection();
    store.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
    EXPECT_EQ(counters(), (std::vector<std::int64_t>{1, 1, 1}));

    // The day's count is held at 0 too when a stored total is already higher than what today counted.
    CorrectionStatsState state = store.loadState();
    state.automaticCorrections = 5;
    state.monthlyAutoCorrections = 5;
    storeState(state);
    counting.withdrawAutomaticCorrection();
    counting.withdrawAutomaticCorrection();
    EXPECT_EQ(counters(), (std::vector<std::int64_t>{3, 3, 0}));
}

TEST_F(CorrectionStatsStoreTest, RecordingAnAppliedAutomaticCorrection) {
    recordAutomatic(" ghbdtn\n", "привет");

    const CorrectionStatsState state = storedState();
    EXPECT_EQ(state.automaticCorrections, 1);
    EXPECT_EQ(state.savedKeystrokes, 12);
    EXPECT_EQ(state.dailyBuckets, (std::vector<DailyCorrectionBucket>{DailyCorrectionBucket("2025-03-12", 0, 1, 12)}));
    ASSERT_EQ(state.recentExamples.size(), 1u);
    const CorrectionExample& example = state.recentExamples[0];
    EXPECT_TRUE(std::regex_match(example.id, std::regex("1741786200000-[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-"
                                                        "[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << example.id;
    EXPECT_EQ(example, (CorrectionExample{example.id, "ghbdtn", "привет", CorrectionKind::automatic, now()}));
    const std::map<std::string, WordStat> words = {{"привет", WordStat{1, now(), "ghbdtn"}}};
    EXPECT_EQ(state.monthlyMostCorrectedWords, words);
    EXPECT_EQ(state.lifetimeMostCorrectedWords, words);
    EXPECT_EQ(state.appCorrectionStats.at("com.example.app"),
              AppCorrectionStat("com.example.app", "Example", 1, 0, now(), now(), {"2025-03-12"}));
    EXPECT_EQ(state.recentDirections, (std::vector<DirectionTimestamp>{{CorrectionDirection::enToRu, now()}}));
    EXPECT_EQ(state.usedAutoModes, std::set<std::string>{"normal"});
    EXPECT_FALSE(state.aggressiveModeFirstUsedAt);
    EXPECT_EQ(state.lifetimeHourlyCorrections[14], 1);
    EXPECT_EQ(state.currentHourIdentifier, "2025-03-12 14");
    EXPECT_EQ(state.currentHourCorrections, 1);
    EXPECT_EQ(state.peakSingleHourCorrections, 1);
    EXPECT_EQ(state.weekendCorrections, 0);  // a Wednesday
    EXPECT_EQ(state.longestKnownStreakDays, 1);
    EXPECT_EQ(state.longestKnownWeeklyStreak, 0);
}

TEST_F(CorrectionStatsStoreTest, RecordingWhatIsEmptyOrUnchangedTouchesNothing) {
    struct Case {
        const char* original;
        const char* replacement;
    };
    const Case cases[] = {{" same\n", "same"}, {"", "x"}, {"x", " \n"}, {"\t", ""}};
    for (const Case& c : cases) {
        store.recordAutomaticCorrection(c.original, c.replacement, "com.example.app", "Example", AutoMode::normal);
        store.recordCorrection(CorrectionKind::manual, c.original, c.replacement, std::nullopt, std::nullopt,
                               std::nullopt);
    }
    store.recordTypingActivity(0, 30);
    store.recordTypingActivity(-3, 5);
    store.dismissAppLayoutSuggestion("");
    store.snoozeAppLayoutSuggestion("");
    store.markAppLayoutSuggestionAccepted("");
    EXPECT_EQ(defaults.writes, 0);
}

// Text that is not UTF-8 would make the document unwritable, and with it every later recording.
TEST_F(CorrectionStatsStoreTest, BrokenTextIsRepairedBeforeItIsStored) {
    store.recordCorrection(CorrectionKind::manual, "ghbdtn\xFF", "привет", "com.example\xC0", "App\xFF",
                           std::nullopt);
    const CorrectionStatsState state = storedState();
    EXPECT_EQ(state.manualCorrections, 1);
    ASSERT_EQ(state.recentExamples.size(), 1u);
    EXPECT_EQ(state.recentExamples[0].original, "ghbdtn\uFFFD");
    EXPECT_TRUE(state.appCorrectionStats.contains("com.example\uFFFD"));
}

TEST_F(CorrectionStatsStoreTest, RecordedCorrectionsCountByKindAndNoteTheModeOfAutomaticOnes) {
    store.recordCorrection(CorrectionKind::manual, "руддщ", "hello", std::nullopt, std::nullopt, AutoMode::aggressive);
    CorrectionStatsState state = storedState();
    EXPECT_EQ(state.manualCorrections, 1);
    EXPECT_EQ(state.automaticCorrections, 0);
    EXPECT_EQ(state.monthlyAutoCorrections, 0);
    EXPECT_THAT(state.usedAutoModes, IsEmpty());
    EXPECT_FALSE(state.aggressiveModeFirstUsedAt);
    EXPECT_THAT(state.appCorrectionStats, IsEmpty());  // no application
    EXPECT_EQ(state.dailyBuckets, (std::vector<DailyCorrectionBucket>{DailyCorrectionBucket("2025-03-12", 1, 0, 10)}));
    EXPECT_EQ(state.recentDirections, (std::vector<DirectionTimestamp>{{CorrectionDirection::ruToEn, now()}}));

    const double firstAggressive = now();
    store.recordCorrection(CorrectionKind::automatic, "ghbdtn", "привет", "com.example.app", "", AutoMode::aggressive);
    clock.advance(60);
    store.recordCorrection(CorrectionKind::automatic, "vbh", "мир", "com.example.app", "Example App",
                           AutoMode::aggressive);
    state = storedState();
    EXPECT_EQ(state.automaticCorrections, 2);
    EXPECT_EQ(state.monthlyAutoCorrections, 2);
    EXPECT_EQ(state.usedAutoModes, std::set<std::string>{"aggressive"});
    EXPECT_EQ(state.aggressiveModeFirstUsedAt, firstAggressive);
    // The bundle identifier stands in for the name until a name is given.
    const AppCorrectionStat& app = state.appCorrectionStats.at("com.example.app");
    EXPECT_EQ(app.appName, "Example App");
    EXPECT_EQ(app.firstSeenAt, firstAggressive);
    EXPECT_EQ(app.enToRuFixes, 2);
}

TEST_F(CorrectionStatsStoreTest, WhatAWordPairMustPassToBeCountedPerWordAndApplication) {
    struct Case {
        const char* original;
        const char* replacement;
        bool wordCounted;
        bool appCounted;
    };
    const Case cases[] = {
        {"ghbdtn", "привет", true, true},
        {"ghbdtn", "ghbdtn!", true, false},  // both Latin: no direction for the application
        {"ыуу", "see", true, true},
        {"b", "и", false, false},            // one character
        {"jrtq", "ok.ru", false, false},     // a domain
        {"vfhbz@", "мария@", false, false},
    };
    for (const Case& c : cases) {
        store.reset();
        recordAutomatic(c.original, c.replacement);
        const CorrectionStatsState state = storedState();
        EXPECT_EQ(state.lifetimeMostCorrectedWords.size(), c.wordCounted ? 1u : 0u) << c.original;
        EXPECT_EQ(state.appCorrectionStats.size(), c.appCounted ? 1u : 0u) << c.original;
    }
}

TEST_F(CorrectionStatsStoreTest, TheNewestExamplesAreKeptUpToTheCap) {
    for (int i = 0; i < 21; ++i) {
        clock.advance(1);
        recordAutomatic("ghbdtn" + std::to_string(i), "привет");
    }
    const std::vector<CorrectionExample> examples = storedState().recentExamples;
    ASSERT_EQ(examples.size(), 20u);
    EXPECT_EQ(examples.front().original, "ghbdtn20");
    EXPECT_EQ(examples.back().original, "ghbdtn1");

    for (const std::int64_t cap : {0, -5}) {
        CountingUserDefaults otherDefaults;
        CorrectionStatsStore withoutExamples(
            otherDefaults, calendar, [this] { return clock.now(); }, cap);
        EXPECT_EQ(withoutExamples.maxExamples(), 0);
        withoutExamples.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", std::nullopt, std::nullopt,
                                         std::nullopt);
        const CorrectionStatsState state = withoutExamples.loadState();
        EXPECT_THAT(state.recentExamples, IsEmpty());
        EXPECT_EQ(state.manualCorrections, 1);
    }
}

TEST_F(CorrectionStatsStoreTest, AFullWordListDropsTheLeastFixedAndLeastRecentWord) {
    CorrectionStatsState state = currentDocument();
    for (int i = 0; i < 198; ++i) {
        state.lifetimeMostCorrectedWords["word" + std::to_string(i)] = WordStat{2, 50, "x"};
    }
    state.lifetimeMostCorrectedWords["recent"] = WordStat{1, 200, "x"};
    state.lifetimeMostCorrectedWords["stale"] = WordStat{1, 100, "x"};
    storeState(state);

    recordAutomatic("ghbdtn", "привет");
    std::map<std::string, WordStat> words = storedState().lifetimeMostCorrectedWords;
    EXPECT_EQ(words.size(), 200u);
    EXPECT_FALSE(words.contains("stale"));
    EXPECT_TRUE(words.contains("recent"));
    EXPECT_TRUE(words.contains("привет"));

    // A word already counted takes no new place, so nothing goes.
    recordAutomatic("ghbdtn", "Привет");
    words = storedState().lifetimeMostCorrectedWords;
    EXPECT_EQ(words.size(), 200u);
    EXPECT_TRUE(words.contains("recent"));
    EXPECT_EQ(words.at("привет").count, 2);
}

TEST_F(CorrectionStatsStoreTest, AFullApplicationListDropsTheApplicationFixedLongestAgo) {
    CorrectionStatsState state = currentDocument();
    for (int i = 0; i < 50; ++i) {
        const std::string id = "com.example.app" + std::to_string(i);
        state.appCorrectionStats[id] = AppCorrectionStat(id, id, 1, 0, 0, 1000.0 - i, {});
    }
    storeState(state);

    recordAutomatic("ghbdtn", "привет", "com.example.new");

    const std::map<std::string, AppCorrectionStat> apps = storedState().appCorrectionStats;
    EXPECT_EQ(apps.size(), 50u);
    EXPECT_FALSE(apps.contains("com.example.app49"));
    EXPECT_TRUE(apps.contains("com.example.app48"));
    EXPECT_TRUE(apps.contains("com.example.new"));
}

TEST_F(CorrectionStatsStoreTest, OnlyTheLastFourDirectionsAreKept) {
    const char* typed[] = {"ghbdtn", "руддщ", "vbh", "цщкдв", "lheu"};
    const char* corrected[] = {"привет", "hello", "мир", "world", "друг"};
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        clock.advance(1);
        times.push_back(now());
        recordAutomatic(typed[i], corrected[i]);
    }
    EXPECT_EQ(storedState().recentDirections,
              (std::vector<DirectionTimestamp>{{CorrectionDirection::ruToEn, times[1]},
                                               {CorrectionDirection::enToRu, times[2]},
                                               {CorrectionDirection::ruToEn, times[3]},
                                               {CorrectionDirection::enToRu, times[4]}}));
}

TEST_F(CorrectionStatsStoreTest, HoursAndWeekendsAreCountedInLocalTime) {
    const Date times[] = {local(2025, 3, 15, 10, 5), local(2025, 3, 15, 10, 55), local(2025, 3, 15, 11, 0),
                          local(2025, 3, 17, 9, 0)};
    for (const Date time : times) {
        clock.set(time);
        recordAutomatic("ghbdtn", "привет");
    }
    const CorrectionStatsState state = storedState();
    EXPECT_EQ(state.lifetimeHourlyCorrections[9], 1);
    EXPECT_EQ(state.lifetimeHourlyCorrections[10], 2);
    EXPECT_EQ(state.lifetimeHourlyCorrections[11], 1);
    EXPECT_EQ(state.currentHourIdentifier, "2025-03-17 09");
    EXPECT_EQ(state.currentHourCorrections, 1);
    EXPECT_EQ(state.peakSingleHourCorrections, 2);
    EXPECT_EQ(state.weekendCorrections, 3);  // the Saturday's three, not the Monday's
}

TEST_F(CorrectionStatsStoreTest, TypingActivityAndThePeakOfTheLifetimeAverage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Step {
        std::int64_t characters;
        double seconds;
        std::int64_t totalCharacters;
        double totalSeconds;
        double peak;
    };
    const Step steps[] = {
        {24, 6.0, 24, 6.0, 0.0},     // too few characters to measure
        {1, 0.0, 25, 6.0, 50.0},     // (25 / 5) / (6 / 60)
        {100, nan, 125, 6.0, 250.0},  // seconds that are not a number count as 0
        {10, -5.0, 135, 6.0, 270.0},
        {10, infinity, 145, 6.0, 290.0},
        {55, 594.0, 200, 600.0, 290.0},  // a slower average leaves the peak
    };
    for (const Step& step : steps) {
        store.recordTypingActivity(step.characters, step.seconds);
        const CorrectionStatsState state = storedState();
        EXPECT_EQ(state.typingCharacters, step.totalCharacters) << step.characters;
        EXPECT_DOUBLE_EQ(state.activeTypingSeconds, step.totalSeconds) << step.characters;
        EXPECT_DOUBLE_EQ(state.peakMeasuredWPM, step.peak) << step.characters;
        EXPECT_EQ(state.dailyBuckets,
                  std::vector<DailyCorrectionBucket>{
                      DailyCorrectionBucket("2025-03-12", 0, 0, 0, step.totalCharacters, step.totalSeconds)});
    }
}

TEST_F(CorrectionStatsStoreTest, AnswersToALayoutSuggestion) {
    CorrectionStatsState state = currentDocument();
    state.appCorrectionStats["com.example.app"] =
        AppCorrectionStat("com.example.app", "Example", 20, 3, 1, 2, {"2025-03-11"});
    storeState(state);

    store.snoozeAppLayoutSuggestion("com.example.app");
    store.snoozeAppLayoutSuggestion("com.example.unknown");
    EXPECT_EQ(storedState().snoozedAppLayoutSuggestions,
              (std::map<std::string, std::int64_t>{{"com.example.app", 23}, {"com.example.unknown", 0}}));

    store.dismissAppLayoutSuggestion("com.example.app");
    state = storedState();
    EXPECT_EQ(state.dismissedAppLayoutSuggestions, std::set<std::string>{"com.example.app"});
    EXPECT_EQ(state.snoozedAppLayoutSuggestions, (std::map<std::string, std::int64_t>{{"com.example.unknown", 0}}));

    store.markAppLayoutSuggestionAccepted("com.example.unknown");
    store.snoozeAppLayoutSuggestion("com.example.app");
    store.markAppLayoutSuggestionAccepted("com.example.app");
    state = storedState();
    EXPECT_EQ(state.dismissedAppLayoutSuggestions, (std::set<std::string>{"com.example.app", "com.example.unknown"}));
    EXPECT_EQ(state.snoozedAppLayoutSuggestions,
              (std::map<std::string, std::int64_t>{{"com.example.app", 23}, {"com.example.unknown", 0}}));
    EXPECT_EQ(state.appCorrectionStats.at("com.example.app"),
              AppCorrectionStat("com.example.app", "Example", 0, 0, 1, 2, {"2025-03-11"}));
    EXPECT_FALSE(state.appCorrectionStats.contains("com.example.unknown"));
}

// Ninety buckets are ninety days with activity: a new day pushes out the earliest, even one of this month,
// and no total changes with it.
TEST_F(CorrectionStatsStoreTest, BucketsAreHeldToTheLastNinetyDays) {
    CorrectionStatsState state = currentDocument();
    state.manualCorrections = 90;
    const CalendarDay today{2025, 3, 12};
    for (int day = 0; day < 90; ++day) {
        state.dailyBuckets.emplace_back(store.dayIdentifier(today.addingDays(day - 90)), 1, 0);
    }
    std::swap(state.dailyBuckets.front(), state.dailyBuckets.back());  // stored out of order
    storeState(state);
    const std::string earliest = store.dayIdentifier(today.addingDays(-90));

    store.recordTypingActivity(30, 10);

    state = storedState();
    ASSERT_EQ(state.dailyBuckets.size(), 90u);
    EXPECT_EQ(state.dailyBuckets.back().dayIdentifier, "2025-03-12");
    EXPECT_NE(state.dailyBuckets.front().dayIdentifier, earliest);
    EXPECT_TRUE(std::is_sorted(state.dailyBuckets.begin(), state.dailyBuckets.end(),
                               [](const auto& a, const auto& b) { return a.dayIdentifier < b.dayIdentifier; }));
    EXPECT_EQ(state.manualCorrections, 90);
}

// A document the reader took, its counts near the largest: whatever is recorded, the store writes one the reader
// takes again. A count alone stops at the largest, and the counts the reader adds up stop where their sums still
// fit, while the rest of the recording goes in; a write the reader refused would cost every figure at the next
// start.
TEST_F(CorrectionStatsStoreTest, CountsNearTheLargestStopWhereTheStoredDocumentStillReadsBack) {
    struct Case {
        const char* what;
        std::function<void(CorrectionStatsState&)> near;
        std::function<void(CorrectionStatsStore&)> record;
        std::function<void(const CorrectionStatsState&)> expect;
    };
    const auto manualFix = [](CorrectionStatsStore& s) {
        s.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", "com.example.app", "Example", std::nullopt);
    };
    const Case cases[] = {
        {"an hour of the day at the largest count",
         [](CorrectionStatsState& s) { s.lifetimeHourlyCorrections[3] = kMaxCount; }, manualFix,
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.lifetimeHourlyCorrections[3], kMaxCount);
             EXPECT_EQ(s.lifetimeHourlyCorrections[14], 0);
             EXPECT_EQ(s.manualCorrections, 1);
             EXPECT_EQ(s.currentHourCorrections, 1);
         }},
        {"a day's keystrokes near the largest count",
         [](CorrectionStatsState& s) { s.dailyBuckets = {DailyCorrectionBucket("2025-03-11", 0, 0, kMaxCount - 5)}; },
         manualFix,
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.dailyBuckets,
                       (std::vector<DailyCorrectionBucket>{DailyCorrectionBucket("2025-03-11", 0, 0, kMaxCount - 5),
                                                           DailyCorrectionBucket("2025-03-12", 0, 0, 0)}));
             EXPECT_EQ(s.manualCorrections, 1);
             EXPECT_EQ(s.savedKeystrokes, 12);
         }},
        {"the days' characters at the largest count",
         [](CorrectionStatsState& s) {
             s.dailyBuckets = {DailyCorrectionBucket("2025-03-11", 0, 0, 0, kMaxCount, 60)};
         },
         [](CorrectionStatsStore& s) { s.recordTypingActivity(30, 10); },
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.dailyBuckets.back(), DailyCorrectionBucket("2025-03-12", 0, 0));
             EXPECT_EQ(s.typingCharacters, 30);
         }},
        {"measured keystrokes whose seconds saved at the slowest typing are near the largest count",
         [](CorrectionStatsState& s) {
             s.savedKeystrokes = kMaxCount / 30 - 100;  // 30 seconds a keystroke below a word a minute
             s.typingCharacters = 25;
             s.activeTypingSeconds = 300;
         },
         [](CorrectionStatsStore& s) {
             std::string typed(60, 'f');
             std::string corrected;
             for (int i = 0; i < 60; ++i) {
                 corrected += "а";
             }
             s.recordCorrection(CorrectionKind::manual, typed, corrected, std::nullopt, std::nullopt, std::nullopt);
         },
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.savedKeystrokes, kMaxCount / 30 - 100);
             EXPECT_EQ(s.manualCorrections, 1);
             EXPECT_EQ(s.dailyBuckets.back(), DailyCorrectionBucket("2025-03-12", 1, 0, 120));
         }},
        {"keystrokes that slower typing would make take longer than a count of seconds",
         [](CorrectionStatsState& s) {
             s.savedKeystrokes = kMaxCount / 20;
             s.typingCharacters = 25000;
             s.activeTypingSeconds = 3000;  // 100 words a minute
         },
         [](CorrectionStatsStore& s) { s.recordTypingActivity(25, 1.0e7); },
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.typingCharacters, 25000);
             EXPECT_EQ(s.activeTypingSeconds, 3000);
             EXPECT_EQ(s.dailyBuckets.back(), DailyCorrectionBucket("2025-03-12", 0, 0, 0, 25, 1.0e7));
         }},
        {"an application's fixes at the largest count",
         [](CorrectionStatsState& s) {
             s.appCorrectionStats["com.example.app"] =
                 AppCorrectionStat("com.example.app", "Example", kMaxCount, 0, 1, 1, {});
         },
         [](CorrectionStatsStore& s) {
             s.recordCorrection(CorrectionKind::manual, "руддщ", "hello", "com.example.app", "Example", std::nullopt);
         },
         [](const CorrectionStatsState& s) {
             const AppCorrectionStat& app = s.appCorrectionStats.at("com.example.app");
             EXPECT_EQ(app.enToRuFixes, kMaxCount);
             EXPECT_EQ(app.ruToEnFixes, 0);
             EXPECT_EQ(app.distinctActiveDays, std::set<std::string>{"2025-03-12"});
         }},
        {"counts that are not added up, at the largest count",
         [](CorrectionStatsState& s) {
             s.monthlyAutoCorrections = kMaxCount;
             s.typingCharacters = kMaxCount;
             s.activeTypingSeconds = std::numeric_limits<double>::max();
             s.currentHourIdentifier = "2025-03-12 14";
             s.currentHourCorrections = kMaxCount;
             s.lifetimeMostCorrectedWords["привет"] = WordStat{kMaxCount, 1, "ghbdtn"};
         },
         [](CorrectionStatsStore& s) {
             s.countAutomaticCorrection();
             s.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
             s.recordTypingActivity(10, 1.0e308);
         },
         [](const CorrectionStatsState& s) {
             EXPECT_EQ(s.monthlyAutoCorrections, kMaxCount);
             EXPECT_EQ(s.automaticCorrections, 1);
             EXPECT_EQ(s.typingCharacters, kMaxCount);
             EXPECT_EQ(s.activeTypingSeconds, std::numeric_limits<double>::max());
             EXPECT_EQ(s.currentHourCorrections, kMaxCount);
             EXPECT_EQ(s.peakSingleHourCorrections, kMaxCount);
             EXPECT_EQ(s.lifetimeMostCorrectedWords.at("привет").count, kMaxCount);
         }},
    };
    const auto readBack = [this] { return decodeCorrectionStats(storedJson().value()).state; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CorrectionStatsState near = currentDocument();
        c.near(near);
        storeState(near);
        ASSERT_EQ(readBack(), near) << "the reader takes the document before";

        c.record(store);

        const std::optional<CorrectionStatsState> after = readBack();
        EXPECT_TRUE(after) << "the reader refuses what was written";
        if (after) {
            c.expect(*after);
        }
    }
}

// All 41 badges and three the catalog does not know, a newer build's: the document keeps those for it, and the
// snapshot neither lists nor counts them, so the page shows no more badges than there are, and no latest one it
// cannot name.
TEST_F(CorrectionStatsStoreTest, UnlocksTheCatalogDoesNotKnowAreKeptButNeitherListedNorCounted) {
    CorrectionStatsState state = currentDocument();
    for (const AchievementDescriptor& achievement : AchievementCatalog::all()) {
        state.unlockedAchievements[achievement.id] = AchievementUnlock{achievement.id, 1.0, std::nullopt};
    }
    state.unlockedAchievements["corrections_100"].unlockedAt = now() - 60;
    for (const char* id : {"future_badge_1", "future_badge_2", "future_badge_3"}) {
        state.unlockedAchievements[id] = AchievementUnlock{id, now(), std::nullopt};
    }
    state.achievementsBackfillCompletedAt = 1.0;
    storeState(state);

    recordAutomatic("ghbdtn", "привет");
    const CorrectionImpactSnapshot snapshot = store.impactSnapshot();

    EXPECT_EQ(storedState().unlockedAchievements, state.unlockedAchievements);
    EXPECT_EQ(snapshot.allAchievements.size(), AchievementCatalog::all().size());
    EXPECT_THAT(snapshot.recentAchievements, ElementsAre(Field(&AchievementUnlock::id, "corrections_100")));
}

// The achievement evaluation runs last on every recording, on the changed document, and what it adds is saved.
TEST_F(CorrectionStatsStoreTest, TheAchievementHookSeesEveryRecordingBeforeItIsSaved) {
    std::vector<std::int64_t> seenLifetimeCounts;
    store.setAchievementEvaluation([&](CorrectionStatsState& state, Date now) {
        seenLifetimeCounts.push_back(state.manualCorrections + state.automaticCorrections);
        state.unlockedAchievements.try_emplace("first_fix", AchievementUnlock{"first_fix", now.timeIntervalSince1970(),
                                                                              std::nullopt});
    });

    store.countAutomaticCorrection();
    store.withdrawAutomaticCorrection();
    EXPECT_THAT(seenLifetimeCounts, IsEmpty());
    recordAutomatic("ghbdtn", "привет");
    store.recordCorrection(CorrectionKind::manual, "руддщ", "hello", std::nullopt, std::nullopt, std::nullopt);
    store.recordTypingActivity(10, 3);

    EXPECT_THAT(seenLifetimeCounts, ElementsAre(1, 2, 2));
    EXPECT_EQ(storedState().unlockedAchievements.at("first_fix").unlockedAt, now());
    EXPECT_EQ(store.externalAchievementContext(), AchievementExternalContext());
    EXPECT_FALSE(store.hasEditorBlacklistEntry());
}

TEST_F(CorrectionStatsStoreTest, ResetStartsAFreshDocumentWithANewInstallDate) {
    recordAutomatic("ghbdtn", "привет");
    store.reset();
    EXPECT_FALSE(defaults.contains(CorrectionStats::storageKey));
    clock.advance(100);
    EXPECT_EQ(store.impactSnapshot().lifetimeCorrections, 0);
    EXPECT_EQ(storedState().installDate, now());
}

}  // namespace
}  // namespace orv
