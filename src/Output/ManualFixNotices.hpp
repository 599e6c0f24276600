#pragma once

#include "Engine/ReplacementOutcome.hpp"
#include "Output/ReplacementResult.hpp"
#include "Settings/LearnedCorrectionEntry.hpp"
#include "Notice/MicroFeedbackPayload.hpp"

#include <optional>
#include <string_view>

// The notices only the manual fix commands show.
namespace orv::ManualFixNotices {

// A fix the replacer refused or could not make; the detail says why a selection was left alone, or else names
// how it ended.
MicroFeedbackPayload nothingToFix(const ReplacementResult& result);
MicroFeedbackPayload undoFailed(ReplacementOutcome outcome);

struct FixTitles {
    std::string_view learned;
    std::string_view plain;
};

// A fix that was made. With the pair's learned entry it says how often the pair was seen and how sure that
// makes it, and is always shown; otherwise it is a routine notice.
MicroFeedbackPayload fixed(const ReplacementResult& result, const std::optional<LearnedCorrectionEntry>& learned,
                           FixTitles titles);

}  // namespace orv::ManualFixNotices
