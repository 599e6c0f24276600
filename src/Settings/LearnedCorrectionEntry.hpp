#pragma once

#include "Support/Date.hpp"
#include "Support/EnumStrings.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// How far a learned pair is trusted. A pair seen once without the user asking, or weakened by an undo, waits
// in quarantine; one the user asked for, or that came back, is trusted.
enum class LearnedCorrectionState { quarantine, trusted };

inline constexpr std::array<LearnedCorrectionState, 2> kAllLearnedCorrectionStates = {
    LearnedCorrectionState::quarantine, LearnedCorrectionState::trusted};

// The stored form is the case name; reading it back is exact and case-sensitive.
std::string_view toString(LearnedCorrectionState state);
template <>
std::optional<LearnedCorrectionState> fromString<LearnedCorrectionState>(std::string_view text);

// One word the user corrected and what it became.
struct LearnedCorrectionEntry {
    std::string source;         // as typed, in the case of the latest recording
    std::string replacement;    // as corrected in the latest recording
    std::int64_t count = 1;     // recordings less weakenings; at least 1
    TimeInterval lastUsed = 0;  // latest recording, seconds since 1970
    LearnedCorrectionState state = LearnedCorrectionState::quarantine;

    bool operator==(const LearnedCorrectionEntry&) const = default;
};

}  // namespace orv
