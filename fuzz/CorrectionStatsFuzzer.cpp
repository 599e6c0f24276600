#include "Stats/CorrectionStatsJson.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    return 0;
}
