#include "Vocabulary/ReplacementPlan.hpp"

#include "Vocabulary/TextForm.hpp"

namespace orv {

std::string_view toString(CasePattern pattern) {
    switch (pattern) {
        case CasePattern::allCaps: return "allCaps";
        case CasePattern::capitalized: return "capitalized";
        case CasePattern::lower: return "lower";
        case CasePattern::mixed: return "mixed";
    }
    return "lower";
}

std::string_view toString(TriggerSource source) {
    switch (source) {
        case TriggerSource::manualDoubleTap: return "manualDoubleTap";
        case TriggerSource::boundary: return "boundary";
        case TriggerSource::preBoundary: return "preBoundary";
        case TriggerSource::prefixCompletion: return "prefixCompletion";
    }
    return "boundary";
}

std::string_view toString(AckOutcome outcome) {
    switch (outcome) {
        case AckOutcome::applied: return "applied";
        case AckOutcome::fallbackUsed: return "fallbackUsed";
        case AckOutcome::timedOut: return "timedOut";
        case AckOutcome::refused: return "refused";
    }
    return "refused";
}

std::string toString(const ReplacementPlan& plan) {
    using namespace textform;
    return withPayload(
        "ReplacementPlan",
        {labelled("originalWord", quoted(plan.originalWord)), labelled("backspaceCount", number(plan.backspaceCount)),
         labelled("insertText", quoted(plan.insertText)), labelled("preserveCase", toString(plan.preserveCase)),
         labelled("preservedSuffix", plan.preservedSuffix ? quoted(*plan.preservedSuffix) : "none"),
         labelled("switchLayoutAfter",
                  plan.switchLayoutAfter ? std::string(toString(*plan.switchLayoutAfter)) : "none"),
         labelled("seq", number(plan.seq)), labelled("allowEventFallback", boolean(plan.allowEventFallback))});
}

std::string toString(const ReplaceAck& ack) {
    using namespace textform;
    return withPayload("ReplaceAck", {labelled("seq", number(ack.seq)), labelled("appliedAt", instant(ack.appliedAt)),
                                      labelled("outcome", toString(ack.outcome)),
                                      labelled("layoutSwitched", boolean(ack.layoutSwitched))});
}

}  // namespace orv
