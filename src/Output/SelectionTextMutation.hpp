#pragma once

#include "Output/AccessibilityTextMutator.hpp"
#include "Output/TextMutationWaits.hpp"
#include "Platform/Accessibility.hpp"

namespace orv {

// Replaces the selected text of the focused field: a direct write of the field's value first, then the
// caller's paste while the selection is still the expected one, each checked by reading the field.
Task<ReplacementConfirmation> mutateSelectionText(Accessibility& accessibility, Scheduler& scheduler,
                                                  const TextMutationWaits& waits, SelectionTextReplacement request);

}  // namespace orv
