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
    // Counts whose sum is beyond a count: written, the document would be refused when read back.
    state = fullState();
    state.lifetimeHourlyCorrections[3] = kMaxCount;
    state.lifetimeHourlyCorrections[4] = 1;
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
             j["monthlyAutoCorrections"] = std::numeric_limits<std::uint64_t>::max();
             j["weekendCorrections"] = Json::parse("1e30");
         },
         [](CorrectionStatsState& s) {
             s.monthlyAutoCorrections = kMaxCount;
             s.weekendCorrections = kMaxCount;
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

// The statistics add corrections of both kinds, credit 12 keystrokes to each correction that measured ones do
// not cover, turn keystrokes into seconds at the typing speed, and add up the days, the hours and each
// application's fixes. A document whose counts cannot be added up so within the range of a count is damaged;
// one that just fits is read as it stands.
TEST(CorrectionStatsJson, CountsThatCannotBeAddedUpDamageTheDocument) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* failedField;  // empty: the document decodes
    };
    // 12 keystrokes a correction fit for this many corrections and no more.
    constexpr std::int64_t kMostCreditedCorrections = kMaxCount / 12;
    const auto onlyCreditedKeystrokes = [](Json& j) {
        j["savedKeystrokes"] = 0;
        j["dailyBuckets"] = Json::array();
    };
    // Below a word a minute each keystroke counts 30 seconds.
    const auto slowestTyping = [](Json& object) {
        object["typingCharacters"] = 25;
        object["activeTypingSeconds"] = 300;
    };
    const Case cases[] = {
        {"corrections of both kinds beyond a count",
         [](Json& j) { j["manualCorrections"] = Json::parse("1e30"); }, "automaticCorrections"},
        {"the most corrections whose keystrokes fit", [&](Json& j) {
             onlyCreditedKeystrokes(j);
             j["manualCorrections"] = kMostCreditedCorrections - 9;
         },
         ""},
        {"one correction more", [&](Json& j) {
             onlyCreditedKeystrokes(j);
             j["manualCorrections"] = kMostCreditedCorrections - 8;
         },
         "savedKeystrokes"},
        {"the days' keystrokes topped up for corrections they do not cover", [](Json& j) {
             j["savedKeystrokes"] = 0;
             j["manualCorrections"] = kMaxCount / 12 + 100;
         },
         "savedKeystrokes"},
        {"the largest count of keystrokes, which cover every correction",
         [](Json& j) { j["savedKeystrokes"] = kMaxCount; }, ""},
        {"keystrokes that take longer than a count of seconds", [&](Json& j) {
             slowestTyping(j);
             j["savedKeystrokes"] = kMaxCount / 20;
         },
         "savedKeystrokes"},
        {"the same keystrokes at the assumed speed", [](Json& j) { j["savedKeystrokes"] = kMaxCount / 20; }, ""},
        {"a day's corrections beyond a count",
         [](Json& j) { j["dailyBuckets"][0]["manualCorrections"] = kMaxCount; }, "dailyBuckets"},
        {"the days' keystrokes beyond a count", [](Json& j) {
             j["dailyBuckets"][0]["savedKeystrokes"] = kMaxCount / 2 + 1;
             j["dailyBuckets"][1]["savedKeystrokes"] = kMaxCount / 2 + 1;
         },
         "dailyBuckets"},
        {"a day's keystrokes that take longer than a count of seconds", [&](Json& j) {
             slowestTyping(j["dailyBuckets"][0]);
             j["dailyBuckets"][0]["savedKeystrokes"] = kMaxCount / 20;
         },
         "dailyBuckets"},
        {"the days' characters beyond a count", [](Json& j) {
             j["dailyBuckets"][0]["typingCharacters"] = kMaxCount / 2 + 1;
             j["dailyBuckets"][1]["typingCharacters"] = kMaxCount / 2 + 1;
         },
         "dailyBuckets"},
        {"the days' characters just within a count", [](Json& j) {
             j["dailyBuckets"][0]["typingCharacters"] = kMaxCount / 2;
             j["dailyBuckets"][1]["typingCharacters"] = kMaxCount / 2;
         },
         ""},
        {"the hours beyond a count", [](Json& j) {
             j["lifetimeHourlyCorrections"][3] = kMaxCount - 10;
         },
         "lifetimeHourlyCorrections"},
        {"the hours at the largest count", [](Json& j) { j["lifetimeHourlyCorrections"][3] = kMaxCount - 11; }, ""},
        {"an application's fixes beyond a count",
         [](Json& j) { j["appCorrectionStats"]["com.example.app"]["enToRuFixes"] = kMaxCount; },
         "appCorrectionStats"},
        {"an application's fixes at the largest count",
         [](Json& j) { j["appCorrectionStats"]["com.example.app"]["enToRuFixes"] = kMaxCount - 1; }, ""},
    };
    for (const Case& c : cases) {
        Json json = fullJson();
        c.change(json);
        const CorrectionStatsDecoding decoding = decodeCorrectionStats(json);
        EXPECT_EQ(decoding.state.has_value(), std::string_view(c.failedField).empty()) << c.what;
        EXPECT_EQ(decoding.failedField, c.failedField) << c.what;
    }
}

}  // namespace
}  // namespace orv
