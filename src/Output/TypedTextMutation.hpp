#pragma once

#include "Output/AccessibilityTextMutator.hpp"
#include "Output/TextMutationWaits.hpp"
#include "Platform/Accessibility.hpp"

namespace orv {

// Replaces the word just typed before the caret of the focused field: a direct write of the field's value
// first, then the caller's select-and-paste, then its erase-and-paste, each checked by reading the field.
Task<ReplacementConfirmation> mutateTypedText(Accessibility& accessibility, Scheduler& scheduler,
                                              const TextMutationWaits& waits, TypedTextReplacement request);

}  // namespace orv
