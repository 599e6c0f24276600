#include "Output/ManualFixRules.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv::ManualFixRules {

bool shouldLearnFromLastWordFix(const LearningInput& input) {
    const bool asked = input.backup || input.learnFromManualHotkey;
    const bool written = input.outcome == ReplacementOutcome::replaced ||
                         (input.outcome == ReplacementOutcome::unverified && input.backup);
    return input.learningEnabled && asked && written;
}

bool isFreeOfSpaces(std::string_view text) {
    const std::u32string characters = unicode::scalars(text);
    return std::none_of(characters.begin(), characters.end(), unicode::isWhiteSpace);
}

bool isReversible(const ReplacementResult& result) {
    return result.originalText && result.replacementText && *result.originalText != *result.replacementText &&
           isFreeOfSpaces(*result.originalText) && isFreeOfSpaces(*result.replacementText);
}

bool isUndoUsable(const CorrectionSnapshot& snapshot, const std::optional<std::string>& frontmostBundleID, Date now) {
    return snapshot.bundleID == frontmostBundleID && now - snapshot.createdAt <= kUndoWindow;
}

int confidencePercent(std::int64_t count) {
    if (count <= 1) {
        return 55;
    }
    return count == 2 ? 93 : 99;
}

}  // namespace orv::ManualFixRules
