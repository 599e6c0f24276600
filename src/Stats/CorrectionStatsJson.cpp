#include "Stats/CorrectionStatsJson.hpp"

#include "Stats/CorrectionStatsTotals.hpp"
#include "Support/StrictJson.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace orv {
namespace {

using Json = nlohmann::json;
using StrictJson::optionalField;
using StrictJson::requiredField;

struct EncodeFailure {};

// Every integer of the document counts something. A count below zero is damage, as a value of the wrong type
// is; a count beyond the range of the integer saturates, and the whole document is damaged when the counts
// cannot be added up as the statistics add them.
std::int64_t integerValue(const Json& json) {
    const std::int64_t count = StrictJson::integer(json, {.beyond = StrictJson::BeyondRange::saturates});
    if (count < 0) {
        StrictJson::fail();
    }
    return count;
}

std::set<std::string> stringSetValue(const Json& json) {
    const std::vector<std::string> values = StrictJson::arrayOf(json, StrictJson::string);
    return {values.begin(), values.end()};
}

DailyCorrectionBucket bucketValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    DailyCorrectionBucket bucket;
    bucket.dayIdentifier = requiredField(object, "dayIdentifier", StrictJson::string);
    bucket.manualCorrections = requiredField(object, "manualCorrections", integerValue);
    bucket.automaticCorrections = requiredField(object, "automaticCorrections", integerValue);
    optionalField(object, "savedKeystrokes", bucket.savedKeystrokes, integerValue);
    optionalField(object, "typingCharacters", bucket.typingCharacters, integerValue);
    optionalField(object, "activeTypingSeconds", bucket.activeTypingSeconds, StrictJson::number);
    return bucket;
}

CorrectionExample exampleValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    return CorrectionExample{
        requiredField(object, "id", StrictJson::string),
        requiredField(object, "original", StrictJson::string),
        requiredField(object, "replacement", StrictJson::string),
        requiredField(object, "kind", StrictJson::enumCase<CorrectionKind>),
        requiredField(object, "timestamp", StrictJson::number),
    };
}

WordStat wordValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    return WordStat{
        requiredField(object, "count", integerValue),
        requiredField(object, "lastFixedAt", StrictJson::number),
        requiredField(object, "sampleOriginal", StrictJson::string),
    };
}

AppCorrectionStat appValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    AppCorrectionStat app;
    app.bundleID = requiredField(object, "bundleID", StrictJson::string);
    app.appName = requiredField(object, "appName", StrictJson::string);
    app.enToRuFixes = requiredField(object, "enToRuFixes", integerValue);
    app.ruToEnFixes = requiredField(object, "ruToEnFixes", integerValue);
    app.firstSeenAt = requiredField(object, "firstSeenAt", StrictJson::number);
    app.lastFixAt = requiredField(object, "lastFixAt", StrictJson::number);
    app.distinctActiveDays = requiredField(object, "distinctActiveDays", stringSetValue);
    return app;
}

AchievementUnlock unlockValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    AchievementUnlock unlock{requiredField(object, "id", StrictJson::string),
                             requiredField(object, "unlockedAt", StrictJson::number), std::nullopt};
    optionalField(object, "period", unlock.period, StrictJson::string);
    return unlock;
}

DirectionTimestamp directionValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    return DirectionTimestamp{requiredField(object, "direction", StrictJson::enumCase<CorrectionDirection>),
                              requiredField(object, "at", StrictJson::number)};
}

CorrectionStatsState stateValue(const Json& json) {
    const Json& object = StrictJson::object(json);
    CorrectionStatsState state;
    state.periodIdentifier = requiredField(object, "periodIdentifier", StrictJson::string);
    state.monthlyAutoCorrections = requiredField(object, "monthlyAutoCorrections", integerValue);
    state.manualCorrections = requiredField(object, "manualCorrections", integerValue);
    state.automaticCorrections = requiredField(object, "automaticCorrections", integerValue);
    optionalField(object, "savedKeystrokes", state.savedKeystrokes, integerValue);
    optionalField(object, "typingCharacters", state.typingCharacters, integerValue);
    optionalField(object, "activeTypingSeconds", state.activeTypingSeconds, StrictJson::number);
    optionalField(object, "dailyBuckets", state.dailyBuckets,
                  [](const Json& value) { return StrictJson::arrayOf(value, bucketValue); });
    state.recentExamples = requiredField(object, "recentExamples",
                                         [](const Json& value) { return StrictJson::arrayOf(value, exampleValue); });
    const auto words = [](const Json& value) { return StrictJson::dictionaryOf(value, wordValue); };
    optionalField(object, "monthlyMostCorrectedWords", state.monthlyMostCorrectedWords, words);
    optionalField(object, "lifetimeMostCorrectedWords", state.lifetimeMostCorrectedWords, words);
    optionalField(object, "appCorrectionStats", state.appCorrectionStats,
                  [](const Json& value) { return StrictJson::dictionaryOf(value, appValue); });
    optionalField(object, "dismissedAppLayoutSuggestions", state.dismissedAppLayoutSuggestions, stringSetValue);
    optionalField(object, "snoozedAppLayoutSuggestions", state.snoozedAppLayoutSuggestions,
                  [](const Json& value) { return StrictJson::dictionaryOf(value, integerValue); });
    optionalField(object, "unlockedAchievements", state.unlockedAchievements,
                  [](const Json& value) { return StrictJson::dictionaryOf(value, unlockValue); });
    optionalField(object, "achievementsBackfillCompletedAt", state.achievementsBackfillCompletedAt, StrictJson::number);
    // An array of another length is not trusted hour by hour: it starts again from zeros.
    std::vector<std::int64_t> hours;
    optionalField(object, "lifetimeHourlyCorrections", hours,
                  [](const Json& value) { return StrictJson::arrayOf(value, integerValue); });
    if (hours.size() == 24) {
        state.lifetimeHourlyCorrections = std::move(hours);
    }
    optionalField(object, "currentHourIdentifier", state.currentHourIdentifier, StrictJson::string);
    optionalField(object, "currentHourCorrections", state.currentHourCorrections, integerValue);
    optionalField(object, "peakSingleHourCorrections", state.peakSingleHourCorrections, integerValue);
    optionalField(object, "aggressiveModeFirstUsedAt", state.aggressiveModeFirstUsedAt, StrictJson::number);
    optionalField(object, "usedAutoModes", state.usedAutoModes, stringSetValue);
    optionalField(object, "weekendCorrections", state.weekendCorrections, integerValue);
    optionalField(object, "recentDirections", state.recentDirections,
                  [](const Json& value) { return StrictJson::arrayOf(value, directionValue); });
    optionalField(object, "installDate", state.installDate, StrictJson::number);
    optionalField(object, "peakMeasuredWPM", state.peakMeasuredWPM, StrictJson::number);
    optionalField(object, "longestKnownStreakDays", state.longestKnownStreakDays, integerValue);
    optionalField(object, "longestKnownWeeklyStreak", state.longestKnownWeeklyStreak, integerValue);
    return state;
}

Json number(double value) {
    if (!std::isfinite(value)) {
        throw EncodeFailure{};
    }
    return value;
}

// Members are moved in one by one: an initializer list would copy every nested array and object again.
Json bucketJson(const DailyCorrectionBucket& bucket) {
    Json json = Json::object();
    json["dayIdentifier"] = bucket.dayIdentifier;
    json["manualCorrections"] = bucket.manualCorrections;
    json["automaticCorrections"] = bucket.automaticCorrections;
    json["savedKeystrokes"] = bucket.savedKeystrokes;
    json["typingCharacters"] = bucket.typingCharacters;
    json["activeTypingSeconds"] = number(bucket.activeTypingSeconds);
    return json;
}

Json exampleJson(const CorrectionExample& example) {
    Json json = Json::object();
    json["id"] = example.id;
    json["original"] = example.original;
    json["replacement"] = example.replacement;
    json["kind"] = toString(example.kind);
    json["timestamp"] = number(example.timestamp);
    return json;
}

Json wordJson(const WordStat& word) {
    Json json = Json::object();
    json["count"] = word.count;
    json["lastFixedAt"] = number(word.lastFixedAt);
    json["sampleOriginal"] = word.sampleOriginal;
    return json;
}

Json appJson(const AppCorrectionStat& app) {
    Json json = Json::object();
    json["bundleID"] = app.bundleID;
    json["appName"] = app.appName;
    json["enToRuFixes"] = app.enToRuFixes;
    json["ruToEnFixes"] = app.ruToEnFixes;
    json["firstSeenAt"] = number(app.firstSeenAt);
    json["lastFixAt"] = number(app.lastFixAt);
    json["distinctActiveDays"] = app.distinctActiveDays;
    return json;
}

Json unlockJson(const AchievementUnlock& unlock) {
    Json json = Json::object();
    json["id"] = unlock.id;
    json["unlockedAt"] = number(unlock.unlockedAt);
    if (unlock.period) {
        json["period"] = *unlock.period;
    }
    return json;
}

Json directionJson(const DirectionTimestamp& direction) {
    Json json = Json::object();
    json["direction"] = toString(direction.direction);
    json["at"] = number(direction.at);
    return json;
}

template <class T, class Encode>
Json arrayJson(const std::vector<T>& values, Encode encode) {
    Json json = Json::array();
    for (const T& value : values) {
        json.push_back(encode(value));
    }
    return json;
}

template <class T, class Encode>
Json dictionaryJson(const std::map<std::string, T>& values, Encode encode) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        json[key] = encode(value);
    }
    return json;
}

Json stateJson(const CorrectionStatsState& state) {
    Json json = Json::object();
    json["periodIdentifier"] = state.periodIdentifier;
    json["monthlyAutoCorrections"] = state.monthlyAutoCorrections;
    json["manualCorrections"] = state.manualCorrections;
    json["automaticCorrections"] = state.automaticCorrections;
    json["savedKeystrokes"] = state.savedKeystrokes;
    json["typingCharacters"] = state.typingCharacters;
    json["activeTypingSeconds"] = number(state.activeTypingSeconds);
    json["dailyBuckets"] = arrayJson(state.dailyBuckets, bucketJson);
    json["recentExamples"] = arrayJson(state.recentExamples, exampleJson);
    json["monthlyMostCorrectedWords"] = dictionaryJson(state.monthlyMostCorrectedWords, wordJson);
    json["lifetimeMostCorrectedWords"] = dictionaryJson(state.lifetimeMostCorrectedWords, wordJson);
    json["appCorrectionStats"] = dictionaryJson(state.appCorrectionStats, appJson);
    json["dismissedAppLayoutSuggestions"] = state.dismissedAppLayoutSuggestions;
    json["snoozedAppLayoutSuggestions"] = state.snoozedAppLayoutSuggestions;
    json["unlockedAchievements"] = dictionaryJson(state.unlockedAchievements, unlockJson);
    if (state.achievementsBackfillCompletedAt) {
        json["achievementsBackfillCompletedAt"] = number(*state.achievementsBackfillCompletedAt);
    }
    json["lifetimeHourlyCorrections"] = state.lifetimeHourlyCorrections;
    json["currentHourIdentifier"] = state.currentHourIdentifier;
    json["currentHourCorrections"] = state.currentHourCorrections;
    json["peakSingleHourCorrections"] = state.peakSingleHourCorrections;
    if (state.aggressiveModeFirstUsedAt) {
        json["aggressiveModeFirstUsedAt"] = number(*state.aggressiveModeFirstUsedAt);
    }
    json["usedAutoModes"] = state.usedAutoModes;
    json["weekendCorrections"] = state.weekendCorrections;
    json["recentDirections"] = arrayJson(state.recentDirections, directionJson);
    json["installDate"] = number(state.installDate);
    json["peakMeasuredWPM"] = number(state.peakMeasuredWPM);
    json["longestKnownStreakDays"] = state.longestKnownStreakDays;
    json["longestKnownWeeklyStreak"] = state.longestKnownWeeklyStreak;
    return json;
}

}  // namespace

std::optional<std::string> encodeCorrectionStats(const CorrectionStatsState& state) {
    // Written, it would be refused at the next start, and every figure with it.
    if (fieldWithTotalsBeyondACount(state)) {
        return std::nullopt;
    }
    try {
        return stateJson(state).dump();
    } catch (const EncodeFailure&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

CorrectionStatsDecoding decodeCorrectionStats(const nlohmann::json& json) {
    try {
        CorrectionStatsState state = stateValue(json);
        if (std::optional<std::string> field = fieldWithTotalsBeyondACount(state)) {
            return CorrectionStatsDecoding{std::nullopt, std::move(*field)};
        }
        return CorrectionStatsDecoding{std::move(state), {}};
    } catch (const StrictJson::DecodeFailure& failure) {
        return CorrectionStatsDecoding{std::nullopt, failure.field.empty() ? "document" : failure.field};
    }
}

}  // namespace orv
