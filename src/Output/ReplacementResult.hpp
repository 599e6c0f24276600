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
    // The layout was switched right behind the replacement's keys.
    bool layoutSwitched = false;

    bool operator==(const ReplacementResult&) const = default;
};

}  // namespace orv
