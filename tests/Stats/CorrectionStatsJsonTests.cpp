#include "Stats/CorrectionStatsJson.hpp"

#include "StatsTestSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

namespace orv {
namespace {

using Json = nlohmann::json;


// Every field and record holds a value, so that a round trip shows any field that is lost.
CorrectionStatsState fullState() {
    CorrectionStatsState state;
    state.periodIdentifier = "2025-03";
    state.monthlyAutoCorrections = 4;
    state.manualCorrections = 2;
    state.automaticCorrections = 9;
    state.savedKeystrokes = 120;
    state.typingCharacters = 5000;
    state.activeTypingSeconds = 812.25;
    state.dailyBuckets = {DailyCorrectionBucket("2025-03-11", 1, 3, 40, 2000, 300.5),
                          DailyCorrectionBucket("2025-03-12", 1, 6, 80, 3000, 511.75)};
    state.recentExamples = {
        CorrectionExample{"1741786200000-0F8E2C1A-7B3D-4E5F-9A6B-1C2D3E4F5A6B", "ghbdtn", "привет",
                          CorrectionKind::automatic, 1741786200.125},
        CorrectionExample{"1741700000000-AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE", "руддщ", "hello",
                          CorrectionKind::manual, 1741700000}};
    state.monthlyMostCorrectedWords = {{"привет", WordStat{3, 1741786200.125, "ghbdtn"}}};
    state.lifetimeMostCorrectedWords = {{"привет", WordStat{5, 1741786200.125, "ghbdtn"}},
                                        {"hello", WordStat{1, 1741700000, "руддщ"}}};
    state.appCorrectionStats = {
        {"com.example.app", AppCorrectionStat("com.example.app", "Example", 7, 1, 1741000000, 1741786200.125,
                                              {"2025-03-11", "2025-03-12"})}};
    state.dismissedAppLayoutSuggestions = {"com.example.dismissed"};
    state.snoozedAppLayoutSuggestions = {{"com.example.app", 8}};
    state.unlockedAchievements = {{"first_fix", AchievementUnlock{"first_fix", 1.0, std::nullopt}},
                                  {"wrapped_year", AchievementUnlock{"wrapped_year", 1741786200, "2025"}}};
    state.achievementsBackfillCompletedAt = 1741000000;
    state.lifetimeHourlyCorrections[14] = 11;
    state.currentHourIdentifier = "2025-03-12 14";
    state.currentHourCorrections = 2;
    state.peakSingleHourCorrections = 5;
    state.aggressiveModeFirstUsedAt = 1741500000.5;
    state.usedAutoModes = {"aggressive", "normal"};
    state.weekendCorrections = 3;
    state.recentDirections = {DirectionTimestamp{CorrectionDirection::ruToEn, 1741700000},
                              DirectionTimestamp{CorrectionDirection::enToRu, 1741786200.125}};
    state.installDate = 1740000000;
    state.peakMeasuredWPM = 74.5;
    state.longestKnownStreakDays = 6;
    state.longestKnownWeeklyStreak = 2;
    return state;
}

Json fullJson() { return Json::parse(*encodeCorrectionStats(fullState())); }

// Only the four counts, the period and the examples are required.
Json minimalJson() {
    return Json{{"periodIdentifier", "2025-03"},
                {"monthlyAutoCorrections", 1},
                {"manualCorrections", 2},
                {"automaticCorrections", 3},
                {"recentExamples", Json::array()}};
}

TEST(CorrectionStatsJson, RoundTripKeepsEveryFieldAndLeavesOutAbsentOptionals) {
    EXPECT_EQ(decodeCorrectionStats(fullJson()).state, fullState());

    CorrectionStatsState state = fullState();
    state.achievementsBackfillCompletedAt.reset();
    state.aggressiveModeFirstUsedAt.reset();
    const Json json = Json::parse(*encodeCorrectionStats(state));
    EXPECT_FALSE(json.contains("achievementsBackfillCompletedAt"));
    EXPECT_FALSE(json.contains("aggressiveModeFirstUsedAt"));
    EXPECT_FALSE(json["unlockedAchievements"]["first_fix"].contains("period"));
    EXPECT_EQ(json["unlockedAchievements"]["wrapped_year"]["period"], "2025");
    EXPECT_EQ(decodeCorrectionStats(json).state, state);
}

TEST(CorrectionStatsJson, NothingStoredForValuesNoDocumentCanHold) {
    const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const double value : notFinite) {
        CorrectionStatsState state = fullState();
        state.recentDirections[0].at = value;
        EXPECT_FALSE(encodeCorrectionStats(state)) << value;
    }
    CorrectionStatsState state = fullState();
    state.recentExamples[0].original = "\xFF";
    EXPECT_FALSE(encodeCorrectionStats(state));
}

TEST(CorrectionStatsJson, AbsentOptionalKeysTakeTheirDefaults) {
    CorrectionStatsState expected;
    expected.periodIdentifier = "2025-03";
    expected.monthlyAutoCorrections = 1;
    expected.manualCorrections = 2;
    expected.automaticCorrections = 3;
    EXPECT_EQ(decodeCorrectionStats(minimalJson()).state, expected);

    Json withNulls = minimalJson();
    for (const char* key : {"savedKeystrokes", "dailyBuckets", "monthlyMostCorrectedWords", "installDate",
                            "lifetimeHourlyCorrections", "achievementsBackfillCompletedAt", "usedAutoModes"}) {
        withNulls[key] = nullptr;
    }
    EXPECT_EQ(decodeCorrectionStats(withNulls).state, expected);
}

// Changes to a full document that still decode, and what each reads as.
TEST(CorrectionStatsJson, DecodesWhatIsWellFormedAsItStands) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::function<void(CorrectionStatsState&)> expected;
    };
    const std::vector<std::int64_t> zeros(24, 0);
    const Case cases[] = {
        {"23 hours start again from zeros", [](Json& j) { j["lifetimeHourlyCorrections"].erase(0); },
         [&](CorrectionStatsState& s) { s.lifetimeHourlyCorrections = zeros; }},
        {"25 hours start again from zeros", [](Json& j) { j["lifetimeHourlyCorrections"].push_back(7); },
         [&](CorrectionStatsState& s) { s.lifetimeHourlyCorrections = zeros; }},
        {"a bucket without its optional fields", [](Json& j) {
             for (const char* key : {"savedKeystrokes", "typingCharacters", "activeTypingSeconds"}) {
                 j["dailyBuckets"][0].erase(key);
             }
         },
         [](CorrectionStatsState& s) {
             s.dailyBuckets[0].savedKeystrokes = 0;
             s.dailyBuckets[0].typingCharacters = 0;
             s.dailyBuckets[0].activeTypingSeconds = 0;
         }},
        {"counts beyond 64 bits saturate", [](Json& j) {
             j["manualCorrections"] = std::numeric_limits<std::uint64_t>::max();
             j["automaticCorrections"] = Json::parse("1e30");
         },
         [](CorrectionStatsState& s) {
             s.manualCorrections = kMaxCount;
             s.automaticCorrections = kMaxCount;
         }},
        {"a whole number written with a fraction part", [](Json& j) { j["savedKeystrokes"] = 7.0; },
         [](CorrectionStatsState& s) { s.savedKeystrokes = 7; }},
        {"an empty period is not repaired", [](Json& j) { j["periodIdentifier"] = ""; },
         [](CorrectionStatsState& s) { s.periodIdentifier = ""; }},
        {"unknown keys are ignored", [](Json& j) {
             j["futureField"] = Json::array({1, 2});
             j["dailyBuckets"][1]["futureField"] = "x";
         },
         [](CorrectionStatsState&) {}},
        {"a time given as an integer", [](Json& j) { j["installDate"] = 1740000000; }, [](CorrectionStatsState&) {}},
    };
    for (const Case& c : cases) {
        Json json = fullJson();
        c.change(json);
        CorrectionStatsState expected = fullState();
        c.expected(expected);
        EXPECT_EQ(decodeCorrectionStats(json).state, expected) << c.what;
    }
}

// One bad value anywhere fails the whole document, and the failure names the field without any stored text.
TEST(CorrectionStatsJson, OneBadValueFailsTheWholeDocument) {
    struct Case {
        std::function<void(Json&)> change;
        const char* failedField;
    };
    const Case cases[] = {
        {[](Json& j) { j.erase("recentExamples"); }, "recentExamples"},
        {[](Json& j) { j["recentExamples"] = nullptr; }, "recentExamples"},
        {[](Json& j) { j.erase("periodIdentifier"); }, "periodIdentifier"},
        {[](Json& j) { j["manualCorrections"] = "2"; }, "manualCorrections"},
        {[](Json& j) { j["monthlyAutoCorrections"] = 1.5; }, "monthlyAutoCorrections"},
        {[](Json& j) { j["monthlyAutoCorrections"] = -5; }, "monthlyAutoCorrections"},
        {[](Json& j) { j["weekendCorrections"] = Json::parse("-1e30"); }, "weekendCorrections"},
        {[](Json& j) { j["dailyBuckets"][0]["manualCorrections"] = -3; }, "dailyBuckets.manualCorrections"},
        {[](Json& j) { j["dailyBuckets"][1]["typingCharacters"] = -1; }, "dailyBuckets.typingCharacters"},
        {[](Json& j) { j["lifetimeMostCorrectedWords"]["hello"]["count"] = -2; }, "lifetimeMostCorrectedWords.count"},
        {[](Json& j) { j["appCorrectionStats"]["com.example.app"]["enToRuFixes"] = -1; },
         "appCorrectionStats.enToRuFixes"},
        {[](Json& j) { j["lifetimeHourlyCorrections"][5] = -4; }, "lifetimeHourlyCorrections"},
        {[](Json& j) { j["dailyBuckets"][1].erase("automaticCorrections"); }, "dailyBuckets.automaticCorrections"},
        {[](Json& j) { j["recentExamples"][0]["kind"] = "Manual"; }, "recentExamples.kind"},
        {[](Json& j) { j["recentDirections"][1]["direction"] = "sideways"; }, "recentDirections.direction"},
        {[](Json& j) { j["lifetimeMostCorrectedWords"]["hello"].erase("sampleOriginal"); },
         "lifetimeMostCorrectedWords.sampleOriginal"},
        {[](Json& j) { j["appCorrectionStats"]["com.example.app"]["distinctActiveDays"] = "2025-03-11"; },
         "appCorrectionStats.distinctActiveDays"},
        {[](Json& j) { j["unlockedAchievements"]["first_fix"].erase("unlockedAt"); },
         "unlockedAchievements.unlockedAt"},
        {[](Json& j) { j["unlockedAchievements"]["wrapped_year"]["period"] = 2025; }, "unlockedAchievements.period"},
        {[](Json& j) { j["lifetimeHourlyCorrections"][3] = "many"; }, "lifetimeHourlyCorrections"},
        {[](Json& j) { j["usedAutoModes"] = Json::array({"normal", 3}); }, "usedAutoModes"},
        {[](Json& j) { j["snoozedAppLayoutSuggestions"]["com.example.app"] = true; }, "snoozedAppLayoutSuggestions"},
        {[](Json& j) { j["installDate"] = "yesterday"; }, "installDate"},
        {[](Json& j) { j["dailyBuckets"] = Json::object(); }, "dailyBuckets"},
        {[](Json& j) { j = Json::array({j}); }, "document"},
    };
    for (const Case& c : cases) {
        Json json = fullJson();
        c.change(json);
        const CorrectionStatsDecoding decoding = decodeCorrectionStats(json);
        EXPECT_FALSE(decoding.state) << c.failedField;
        EXPECT_EQ(decoding.failedField, c.failedField);
    }
}

}  // namespace
}  // namespace orv
