#include "Output/TextReplacerAdapter.hpp"

namespace orv {
namespace {

AckOutcome ackOutcome(ReplacementOutcome outcome) {
    switch (outcome) {
        case ReplacementOutcome::replaced: return AckOutcome::applied;
        case ReplacementOutcome::unverified: return AckOutcome::fallbackUsed;
        case ReplacementOutcome::indeterminate: return AckOutcome::timedOut;
        case ReplacementOutcome::nothingToReplace:
        case ReplacementOutcome::skippedBlacklisted:
        case ReplacementOutcome::skippedSecureInput:
        case ReplacementOutcome::failed: return AckOutcome::refused;
    }
    return AckOutcome::refused;
}

}  // namespace

Task<ReplaceAck> TextReplacerAdapter::replace(ReplacementPlan plan) {
    TextReplacer::LayoutSwitch switchLayout;
    if (plan.switchLayoutAfter) {
        const LayoutDirection direction =
            *plan.switchLayoutAfter == Layout::ru ? LayoutDirection::enToRu : LayoutDirection::ruToEn;
        switchLayout = [&inputSources = inputSources_, direction] {
            return inputSources.selectUnlessTypedOn(direction);
        };
    }
    return acknowledge(
        replacer_.replaceTypedWord(plan.originalWord, plan.insertText, std::nullopt, plan.preservedSuffix,
                                   plan.allowEventFallback, std::move(switchLayout)),
        plan.seq);
}

Task<ReplaceAck> TextReplacerAdapter::acknowledge(Task<ReplacementResult> replacing, std::uint64_t seq) {
    const ReplacementResult result = co_await std::move(replacing);
    co_return ReplaceAck{seq, clock_.now(), ackOutcome(result.outcome), result.layoutSwitched};
}

}  // namespace orv
