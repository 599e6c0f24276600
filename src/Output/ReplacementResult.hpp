#pragma once

#include "Detection/LayoutConverter.hpp"
#include "Engine/ReplacementOutcome.hpp"

#include <optional>
#include <string>

namespace orv {

// How one replacement ended. Skips, refusals and nothing-to-replace carry no direction and no texts.
struct ReplacementResult {
    ReplacementOutcome outcome = ReplacementOutcome::failed;
    std::optional<LayoutDirection> conversionDirection;
    std::optional<std::string> originalText;
    // Without the boundary.
    std::optional<std::string> replacementText;
    std::optional<std::string> appendedBoundary;
    // Why the text was left as it was, where the user can do something about it: English, and the key of its
    // translation.
    std::optional<std::string> refusal = std::nullopt;

    bool operator==(const ReplacementResult&) const = default;
};

}  // namespace orv
