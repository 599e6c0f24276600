#pragma once

#include "Detection/LayoutConverter.hpp"
#include "Engine/ReplacementOutcome.hpp"

#include <optional>
#include <string>

namespace orv {

// Why a selection the user may have was left alone, where nothing else would tell them.
enum class SelectionRefusal { tooLong, unreadable, lineBreaksOrTabs, untypeableCharacters };

// How one replacement ended. Skips, refusals and nothing-to-replace carry no direction and no texts.
struct ReplacementResult {
    ReplacementOutcome outcome = ReplacementOutcome::failed;
    std::optional<LayoutDirection> conversionDirection;
    std::optional<std::string> originalText;
    // Without the boundary.
    std::optional<std::string> replacementText;
    std::optional<std::string> appendedBoundary;
    std::optional<SelectionRefusal> refusal = std::nullopt;
    // The layout was switched right behind the replacement's keys.
    bool layoutSwitched = false;

    bool operator==(const ReplacementResult&) const = default;
};

}  // namespace orv
