#pragma once

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace orv {

// Puts the process in a time zone for the life of the object and restores the previous one, so that
// calendar tests do not depend on the machine's zone.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneScope() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

// The largest count a 64-bit field holds.
inline constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

inline constexpr int kSunday = 1;
inline constexpr int kMonday = 2;

inline Date utc(double secondsSince1970) {
    return Date::fromTimeIntervalSince1970(secondsSince1970);
}

// A wall-clock time in the current zone.
inline Date local(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return utc(static_cast<double>(std::mktime(&fields)));
}

// In-memory defaults that count the writes, to tell an operation that saved from one that did not.
class CountingUserDefaults final : public UserDefaults {
public:
    std::optional<PropertyListValue> object(std::string_view key) const override { return values_.object(key); }
    void remove(std::string_view key) override {
        ++writes;
        values_.remove(key);
    }

    int writes = 0;

private:
    void store(std::string_view key, PropertyListValue value) override {
        ++writes;
        values_.set(key, std::move(value));
    }

    InMemoryUserDefaults values_;
};

// A store in Berlin time, weeks starting on Monday, over fresh defaults, with a clock the test moves.
class StatsStoreTest : public ::testing::Test {
protected:
    explicit StatsStoreTest(std::int64_t maxExamples = CorrectionStatsStore::kSharedMaxExamples)
        : store(
              defaults, calendar, [this] { return clock.now(); }, maxExamples) {}

    std::optional<nlohmann::json> storedJson() const {
        const std::optional<PropertyListValue::Data> bytes = defaults.data(CorrectionStats::storageKey);
        if (!bytes) {
            return std::nullopt;
        }
        return nlohmann::json::parse(bytes->begin(), bytes->end());
    }
    void storeText(std::string_view text) {
        defaults.set(CorrectionStats::storageKey, PropertyListValue::Data(text.begin(), text.end()));
    }
    void storeState(const CorrectionStatsState& state) { store.save(state); }
    // Reads the stored document without the load's rollover and repairs.
    CorrectionStatsState storedState() const {
        const std::optional<nlohmann::json> json = storedJson();
        return json ? decodeCorrectionStats(*json).state.value_or(CorrectionStatsState{}) : CorrectionStatsState{};
    }

    TimeZoneScope zone{"Europe/Berlin"};
    LocalTimeCalendar calendar{kMonday};
    CountingUserDefaults defaults;
    FakeClock clock{local(2025, 3, 12, 14, 30)};
    CorrectionStatsStore store;
};

}  // namespace orv
