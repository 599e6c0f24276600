#pragma once

#include "Stats/CorrectionStatsState.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace orv {

// The stored form of the statistics document: one JSON object whose keys are the field names.

// Absent optional fields are left out. None when the document holds a number that is not finite or text that
// is not UTF-8, which no stored form could keep, or counts whose sums the decoder refuses.
std::optional<std::string> encodeCorrectionStats(const CorrectionStatsState& state);

// All or nothing: a missing required key, a value of the wrong type or an unknown enumeration value anywhere
// fails the whole document. Absent or null optional keys take their defaults; unknown keys are ignored.
// Counts beyond the range of a 64-bit integer saturate; a count with a fraction is a wrong type, and so is a
// negative one. Counts whose sums are beyond that range fail the document too.
struct CorrectionStatsDecoding {
    std::optional<CorrectionStatsState> state;
    // Without a state: the field where decoding stopped, in our own key names only, never stored text
    // ("dailyBuckets.automaticCorrections").
    std::string failedField;
};
CorrectionStatsDecoding decodeCorrectionStats(const nlohmann::json& json);

}  // namespace orv
