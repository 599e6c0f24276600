#include "App/CorrectionDiagnosticText.hpp"

#include <cmath>

namespace orv {

namespace {

std::string percent(double value) {
    return std::to_string(std::lround(value * 100)) + "%";
}

// Addresses and secrets are named by their kind only.
std::string shownToken(const CorrectionDiagnostic& diagnostic) {
    if (!diagnostic.skipReason) {
        return diagnostic.token;
    }
    switch (*diagnostic.skipReason) {
        case SkipReason::urlLike: return "[url]";
        case SkipReason::emailLike: return "[email]";
        case SkipReason::passwordLike: return "[password-like]";
        default: return diagnostic.token;
    }
}

}  // namespace

std::string displayText(SkipReason reason, const LocalizedBundle& texts) {
    switch (reason) {
        case SkipReason::tooShort: return texts.localizedString("too short");
        case SkipReason::containsDigits: return texts.localizedString("contains digits");
        case SkipReason::urlLike: return "URL";
        case SkipReason::emailLike: return "email";
        case SkipReason::codeLike: return texts.localizedString("code-like");
        case SkipReason::passwordLike: return texts.localizedString("password-like");
        case SkipReason::noLetters: return texts.localizedString("no letters");
    }
    return std::string(toString(reason));
}

std::string summaryText(const CorrectionDiagnostic& diagnostic, const LocalizedBundle& texts) {
    if (diagnostic.skipReason) {
        return shownToken(diagnostic) + ": " + texts.localizedString("skipped") + " (" +
               displayText(*diagnostic.skipReason, texts) + ")";
    }
    const std::string belowThreshold = percent(diagnostic.confidence) + " < " + percent(diagnostic.threshold);
    if (!diagnostic.suggestion) {
        const std::string kept = diagnostic.token + ": " + texts.localizedString("no fix");
        // A word kept as it is was held against no threshold, and "0% < 0%" would say it fell short of one.
        return diagnostic.threshold > 0 ? kept + " · " + belowThreshold : kept;
    }
    const std::string proposal = diagnostic.token + " -> " + *diagnostic.suggestion + " · ";
    return proposal + (diagnostic.shouldFix ? percent(diagnostic.confidence) : belowThreshold);
}

}  // namespace orv
