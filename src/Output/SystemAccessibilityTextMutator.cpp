#include "Output/SystemAccessibilityTextMutator.hpp"

#include "Output/SelectionTextMutation.hpp"
#include "Output/TypedTextMutation.hpp"

namespace orv {

SystemAccessibilityTextMutator::SystemAccessibilityTextMutator(Accessibility& accessibility, Scheduler& scheduler,
                                                               BlockingWait blockingWait)
    : accessibility_(accessibility), scheduler_(scheduler), blockingWait_(std::move(blockingWait)) {}

ReplacementConfirmation SystemAccessibilityTextMutator::replaceTypedText(TypedTextReplacement request) {
    return runBlocking(
        [&](Scheduler& sleeps) { return mutateTypedText(accessibility_, sleeps, kBlockingWaits, std::move(request)); },
        blockingWait_);
}

ReplacementConfirmation SystemAccessibilityTextMutator::replaceSelectionText(SelectionTextReplacement request) {
    return runBlocking(
        [&](Scheduler& sleeps) {
            return mutateSelectionText(accessibility_, sleeps, kBlockingWaits, std::move(request));
        },
        blockingWait_);
}

Task<ReplacementConfirmation> SystemAccessibilityTextMutator::replaceTypedTextAsync(TypedTextReplacement request) {
    return mutateTypedText(accessibility_, scheduler_, kPollingWaits, std::move(request));
}

Task<ReplacementConfirmation> SystemAccessibilityTextMutator::replaceSelectionTextAsync(
    SelectionTextReplacement request) {
    return mutateSelectionText(accessibility_, scheduler_, kPollingWaits, std::move(request));
}

}  // namespace orv
