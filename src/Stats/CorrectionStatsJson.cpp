#include "Stats/CorrectionStatsJson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace orv {
namespace {

using Json = nlohmann::json;

// Thrown and caught only in this file, to leave a decode from any depth; it carries our key names only.
struct DecodeFailure {
    std::string field;
};

struct EncodeFailure {};

[[noreturn]] void fail(std::string_view field) { throw DecodeFailure{std::string(field)}; }

// Runs one nested decode, naming the enclosing key in front of the field that failed.
template <class Decode>
auto within(std::string_view key, Decode decode) {
    try {
        return decode();
    } catch (DecodeFailure& failure) {
        failure.field = std::string(key) + (failure.field.empty() ? "" : ".") + failure.field;
        throw;
    }
}

// The value, or null when the key is absent or null (an optional key then takes its default).
const Json* optionalMember(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json& requiredMember(const Json& object, std::string_view key) {
    const Json* value = optionalMember(object, key);
    if (value == nullptr) {
        fail(key);
    }
    return *value;
}

const Json& objectValue(const Json& json) {
    if (!json.is_object()) {
        fail("");
    }
    return json;
}

std::int64_t integerValue(const Json& json) {
    constexpr std::int64_t kMaximum = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMinimum = std::numeric_limits<std::int64_t>::min();
    // 2^63, the first double beyond the range of a count.
    constexpr double kFirstBeyond = 9223372036854775808.0;
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(kMaximum) ? kMaximum : static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) {
            fail("");
        }
        if (value >= kFirstBeyond) {
            return kMaximum;
        }
        return value < -kFirstBeyond ? kMinimum : static_cast<std::int64_t>(value);
    }
    fail("");
}

double numberValue(const Json& json) {
    if (!json.is_number()) {
        fail("");
    }
    const auto value = json.get<double>();
    if (!std::isfinite(value)) {
        fail("");
    }
    return value;
}

std::string stringValue(const Json& json) {
    if (!json.is_string()) {
        fail("");
    }
    return json.get<std::string>();
}

template <class E>
E enumValue(const Json& json) {
    if (!json.is_string()) {
        fail("");
    }
    const std::optional<E> value = fromString<E>(json.get_ref<const std::string&>());
    if (!value) {
        fail("");
    }
    return *value;
}

std::set<std::string> stringSetValue(const Json& json) {
    if (!json.is_array()) {
        fail("");
    }
    std::set<std::string> values;
    for (const Json& element : json) {
        values.insert(stringValue(element));
    }
    return values;
}

template <class Decode>
auto arrayValue(const Json& json, Decode decode) {
    if (!json.is_array()) {
        fail("");
    }
    std::vector<decltype(decode(json))> values;
    values.reserve(json.size());
    for (const Json& element : json) {
        values.push_back(decode(element));
    }
    return values;
}

// Dictionary keys are the user's words and applications, so a failure names only the field inside them.
template <class Decode>
auto dictionaryValue(const Json& json, Decode decode) {
    if (!json.is_object()) {
        fail("");
    }
    std::map<std::string, decltype(decode(json))> values;
    for (const auto& [key, value] : json.items()) {
        values.emplace(key, decode(value));
    }
    return values;
}

template <class Decode>
auto requiredField(const Json& object, std::string_view key, Decode decode) {
    const Json& value = requiredMember(object, key);
    return within(key, [&] { return decode(value); });
}

template <class T, class Decode>
void optionalField(const Json& object, std::string_view key, T& field, Decode decode) {
    if (const Json* value = optionalMember(object, key)) {
        field = within(key, [&] { return decode(*value); });
    }
}

DailyCorrectionBucket bucketValue(const Json& json) {
    const Json& object = objectValue(json);
    DailyCorrectionBucket bucket;
    bucket.dayIdentifier = requiredField(object, "dayIdentifier", stringValue);
    bucket.manualCorrections = requiredField(object, "manualCorrections", integerValue);
    bucket.automaticCorrections = requiredField(object, "automaticCorrections", integerValue);
    optionalField(object, "savedKeystrokes", bucket.savedKeystrokes, integerValue);
    optionalField(object, "typingCharacters", bucket.typingCharacters, integerValue);
    optionalField(object, "activeTypingSeconds", bucket.activeTypingSeconds, numberValue);
    return bucket;
}

CorrectionExample exampleValue(const Json& json) {
    const Json& object = objectValue(json);
    return CorrectionExample{
        requiredField(object, "id", stringValue),
        requiredField(object, "original", stringValue),
        requiredField(object, "replacement", stringValue),
        requiredField(object, "kind", enumValue<CorrectionKind>),
        requiredField(object, "timestamp", numberValue),
    };
}

WordStat wordValue(const Json& json) {
    const Json& object = objectValue(json);
    return WordStat{
        requiredField(object, "count", integerValue),
        requiredField(object, "lastFixedAt", numberValue),
        requiredField(object, "sampleOriginal", stringValue),
    };
}

AppCorrectionStat appValue(const Json& json) {
    const Json& object = objectValue(json);
    AppCorrectionStat app;
    app.bundleID = requiredField(object, "bundleID", stringValue);
    app.appName = requiredField(object, "appName", stringValue);
    app.enToRuFixes = requiredField(object, "enToRuFixes", integerValue);
    app.ruToEnFixes = requiredField(object, "ruToEnFixes", integerValue);
    app.firstSeenAt = requiredField(object, "firstSeenAt", numberValue);
    app.lastFixAt = requiredField(object, "lastFixAt", numberValue);
    app.distinctActiveDays = requiredField(object, "distinctActiveDays", stringSetValue);
    return app;
}

AchievementUnlock unlockValue(const Json& json) {
    const Json& object = objectValue(json);
    AchievementUnlock unlock{requiredField(object, "id", stringValue), requiredField(object, "unlockedAt", numberValue),
                             std::nullopt};
    optionalField(object, "period", unlock.period, stringValue);
    return unlock;
}

DirectionTimestamp directionValue(const Json& json) {
    const Json& object = objectValue(json);
    return DirectionTimestamp{requiredField(object, "direction", enumValue<CorrectionDirection>),
                              requiredField(object, "at", numberValue)};
}

CorrectionStatsState stateValue(const Json& json) {
    const Json& object = objectValue(json);
    CorrectionStatsState state;
    state.periodIdentifier = requiredField(object, "periodIdentifier", stringValue);
    state.monthlyAutoCorrections = requiredField(object, "monthlyAutoCorrections", integerValue);
    state.manualCorrections = requiredField(object, "manualCorrections", integerValue);
    state.automaticCorrections = requiredField(object, "automaticCorrections", integerValue);
    optionalField(object, "savedKeystrokes", state.savedKeystrokes, integerValue);
    optionalField(object, "typingCharacters", state.typingCharacters, integerValue);
    optionalField(object, "activeTypingSeconds", state.activeTypingSeconds, numberValue);
    optionalField(object, "dailyBuckets", state.dailyBuckets, [](const Json& value) {
        return arrayValue(value, bucketValue);
    });
    state.recentExamples = requiredField(object, "recentExamples", [](const Json& value) {
        return arrayValue(value, exampleValue);
    });
    const auto words = [](const Json& value) { return dictionaryValue(value, wordValue); };
    optionalField(object, "monthlyMostCorrectedWords", state.monthlyMostCorrectedWords, words);
    optionalField(object, "lifetimeMostCorrectedWords", state.lifetimeMostCorrectedWords, words);
    optionalField(object, "appCorrectionStats", state.appCorrectionStats, [](const Json& value) {
        return dictionaryValue(value, appValue);
    });
    optionalField(object, "dismissedAppLayoutSuggestions", state.dismissedAppLayoutSuggestions, stringSetValue);
    optionalField(object, "snoozedAppLayoutSuggestions", state.snoozedAppLayoutSuggestions, [](const Json& value) {
        return dictionaryValue(value, integerValue);
    });
    optionalField(object, "unlockedAchievements", state.unlockedAchievements, [](const Json& value) {
        return dictionaryValue(value, unlockValue);
    });
    optionalField(object, "achievementsBackfillCompletedAt", state.achievementsBackfillCompletedAt, numberValue);
    // An array of another length is not trusted hour by hour: it starts again from zeros.
    std::vector<std::int64_t> hours;
    optionalField(object, "lifetimeHourlyCorrections", hours, [](const Json& value) {
        return arrayValue(value, integerValue);
    });
    if (hours.size() == 24) {
        state.lifetimeHourlyCorrections = std::move(hours);
    }
    optionalField(object, "currentHourIdentifier", state.currentHourIdentifier, stringValue);
    optionalField(object, "currentHourCorrections", state.currentHourCorrections, integerValue);
    optionalField(object, "peakSingleHourCorrections", state.peakSingleHourCorrections, integerValue);
    optionalField(object, "aggressiveModeFirstUsedAt", state.aggressiveModeFirstUsedAt, numberValue);
    optionalField(object, "usedAutoModes", state.usedAutoModes, stringSetValue);
    optionalField(object, "weekendCorrections", state.weekendCorrections, integerValue);
    optionalField(object, "recentDirections", state.recentDirections, [](const Json& value) {
        return arrayValue(value, directionValue);
    });
    optionalField(object, "installDate", state.installDate, numberValue);
    optionalField(object, "peakMeasuredWPM", state.peakMeasuredWPM, numberValue);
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
        return CorrectionStatsDecoding{stateValue(json), {}};
    } catch (const DecodeFailure& failure) {
        return CorrectionStatsDecoding{std::nullopt, failure.field.empty() ? "document" : failure.field};
    }
}

}  // namespace orv
