#pragma once

#include <string_view>

namespace orv {

// How a text replacement in the focused application ended.
enum class ReplacementOutcome { replaced, unverified, nothingToReplace, skippedBlacklisted, skippedSecureInput, failed,
                                indeterminate };

std::string_view toString(ReplacementOutcome outcome);

// The text was changed: confirmed, or written without a way to confirm it.
bool isAppliedOutcome(ReplacementOutcome outcome);
bool isSuccessfulOutcome(ReplacementOutcome outcome, bool acceptingUnverified);

}  // namespace orv
