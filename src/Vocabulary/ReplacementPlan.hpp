#pragma once

#include "Support/MonotonicClock.hpp"
#include "Vocabulary/Layout.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The letter-case shape of a typed word, which its replacement reproduces.
enum class CasePattern { allCaps, capitalized, lower, mixed };

// What started a correction.
enum class TriggerSource { manualDoubleTap, boundary, preBoundary, prefixCompletion };

// One replacement, as the engine hands it to the text replacer and to the typing session.
struct ReplacementPlan {
    std::string originalWord;
    std::int64_t backspaceCount = 0;
    std::string insertText;
    CasePattern preserveCase = CasePattern::lower;
    // The boundary text typed again after the replacement; absent, not empty, for a word fixed before its
    // boundary.
    std::optional<std::string> preservedSuffix;
    // The layout whose input source is selected once the replacement is made; none leaves the source as it is.
    std::optional<Layout> switchLayoutAfter;
    std::uint64_t seq = 0;
    // Synthetic key events may be used, though their result cannot be confirmed.
    bool allowEventFallback = false;

    bool operator==(const ReplacementPlan&) const = default;
};

// How a replacement ended. applied and fallbackUsed count as made; timedOut and refused do not.
enum class AckOutcome { applied, fallbackUsed, timedOut, refused };

// The acknowledgement of one replacement: the plan's seq, when the replacer finished, and how; and whether the
// replacer selected the plan's layout itself, right behind the replacement's keys.
struct ReplaceAck {
    std::uint64_t seq = 0;
    MonotonicInstant appliedAt;
    AckOutcome outcome = AckOutcome::refused;
    bool layoutSwitched = false;

    bool operator==(const ReplaceAck&) const = default;
};

std::string_view toString(CasePattern pattern);
std::string_view toString(TriggerSource source);
std::string_view toString(AckOutcome outcome);
std::string toString(const ReplacementPlan& plan);
std::string toString(const ReplaceAck& ack);

}  // namespace orv
