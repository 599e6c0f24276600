#include "Engine/ReplacementOutcome.hpp"

namespace orv {

std::string_view toString(ReplacementOutcome outcome) {
    switch (outcome) {
        case ReplacementOutcome::replaced: return "replaced";
        case ReplacementOutcome::unverified: return "unverified";
        case ReplacementOutcome::nothingToReplace: return "nothingToReplace";
        case ReplacementOutcome::skippedBlacklisted: return "skippedBlacklisted";
        case ReplacementOutcome::skippedSecureInput: return "skippedSecureInput";
        case ReplacementOutcome::failed: return "failed";
        case ReplacementOutcome::indeterminate: return "indeterminate";
    }
    return "failed";
}

bool isAppliedOutcome(ReplacementOutcome outcome) {
    return outcome == ReplacementOutcome::replaced || outcome == ReplacementOutcome::unverified;
}

bool isSuccessfulOutcome(ReplacementOutcome outcome, bool acceptingUnverified) {
    return outcome == ReplacementOutcome::replaced ||
           (acceptingUnverified && outcome == ReplacementOutcome::unverified);
}

}  // namespace orv
