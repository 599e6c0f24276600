#pragma once

#include "Output/AccessibilityTextMutator.hpp"
#include "Output/BlockingTaskRunner.hpp"
#include "Platform/Accessibility.hpp"
#include "Support/Scheduler.hpp"

namespace orv {

// The text mutator over the system's Accessibility interface. The polling forms sleep on the scheduler; the
// blocking forms run the same steps and hold the thread through `blockingWait` at each wait.
class SystemAccessibilityTextMutator final : public AccessibilityTextMutator {
public:
    SystemAccessibilityTextMutator(Accessibility& accessibility, Scheduler& scheduler, BlockingWait blockingWait);

    ReplacementConfirmation replaceTypedText(TypedTextReplacement request) override;
    ReplacementConfirmation replaceSelectionText(SelectionTextReplacement request) override;
    Task<ReplacementConfirmation> replaceTypedTextAsync(TypedTextReplacement request) override;
    Task<ReplacementConfirmation> replaceSelectionTextAsync(SelectionTextReplacement request) override;

private:
    Accessibility& accessibility_;
    Scheduler& scheduler_;
    BlockingWait blockingWait_;
};

}  // namespace orv
