#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A store that takes the document and records into it, a correction of each kind and a slow batch of typing, writes
// one that decodes again: whatever counts it holds, a store never writes what it would refuse to read.
void recordInto(const std::uint8_t* data, std::size_t size) {
    static const orv::LocalTimeCalendar calendar(2);
    orv::InMemoryUserDefaults defaults;
    defaults.set(orv::CorrectionStats::storageKey, orv::PropertyListValue::Data(data, data + size));
    orv::CorrectionStatsStore store(
        defaults, calendar, [] { return orv::Date::fromTimeIntervalSince1970(1741786200); }, 20);
    store.recordCorrection(orv::CorrectionKind::manual, "ghbdtn", "привет", "com.example.app", "Example", std::nullopt);
    store.countAutomaticCorrection();
    store.recordAutomaticCorrection("руддщ", "hello", "com.example.app", "Example", orv::AutoMode::normal);
    store.recordTypingActivity(30, 1.0e6);
    const std::optional<orv::PropertyListValue::Data> written = defaults.data(orv::CorrectionStats::storageKey);
    if (!written || !orv::decodeCorrectionStats(nlohmann::json::parse(written->begin(), written->end())).state) {
        std::abort();
    }
}

}  // namespace

// Any text either fails to decode or decodes to a document that encodes and decodes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    const orv::CorrectionStatsDecoding decoding = orv::decodeCorrectionStats(json);
    if (!decoding.state) {
        return 0;
    }
    const std::optional<std::string> text = orv::encodeCorrectionStats(*decoding.state);
    if (!text) {
        std::abort();
    }
    const orv::CorrectionStatsDecoding again = orv::decodeCorrectionStats(nlohmann::json::parse(*text));
    if (again.state != decoding.state) {
        std::abort();
    }
    recordInto(data, size);
    return 0;
}
