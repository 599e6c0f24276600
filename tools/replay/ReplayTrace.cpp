#include "tools/replay/ReplayTrace.hpp"

#include "Detection/ClassifierContext.hpp"
#include "Detection/WordClassifier.hpp"

#include <iomanip>
#include <ostream>

namespace orv::replay {

std::string reasonForLeaving(const std::string& token, const SettingsProviding& settings,
                             const InputSourceSwitching& inputSources) {
    // The engine's choice of layout: the script with more letters, the selected source on a tie.
    const LayoutConverter::LetterCounts counts = LayoutConverter::letterCounts(token);
    const bool russian = counts.cyrillic != counts.latin
                             ? counts.cyrillic > counts.latin
                             : inputSources.currentLanguage() == InputSourceLanguage::russian;
    // The engine's sensitivity: accurate in the conservative mode, aggressive in the others.
    const WordClassifier classifier(makeBuiltInClassifierContext(
        settings.autoMode() == AutoMode::conservative ? SensitivityMode::accurate : SensitivityMode::aggressive));
    const ClassifierResult result =
        classifier.classify(WordCandidate{TypingToken{token, 0, std::nullopt}, "", russian ? Layout::ru : Layout::en});
    if (const auto* skip = std::get_if<ClassifierResult::Skip>(&result.value)) {
        return toString(skip->reason);
    }
    return "no suggestion";
}

void TraceDelegate::publishDiagnostic(const CorrectionDiagnostic& diagnostic) {
    if (!trace_) {
        return;
    }
    *trace_ << "word \"" << diagnostic.token << "\": ";
    if (diagnostic.suggestion) {
        *trace_ << "suggest \"" << *diagnostic.suggestion << "\" confidence " << std::fixed << std::setprecision(3)
                << diagnostic.confidence << "\n";
        return;
    }
    const std::string reason = diagnostic.skipReason ? std::string(toString(*diagnostic.skipReason))
                                                     : reasonForLeaving(diagnostic.token, settings_, inputSources_);
    *trace_ << "leave (" << reason << ")\n";
}

void TraceDelegate::recordOutcome(ReplacementOutcome outcome) {
    if (trace_) {
        printNewReplacements();
        *trace_ << "outcome " << toString(outcome) << "\n";
    }
}

void TraceDelegate::printNewReplacements() {
    const auto& replacements = replacer_.replacements();
    for (; replacementsPrinted_ < replacements.size(); ++replacementsPrinted_) {
        const RecordingReplacer::Replacement& replacement = replacements[replacementsPrinted_];
        *trace_ << "replace \"" << replacement.plan.originalWord << "\" with \"" << replacement.plan.insertText << "\" "
                << (replacement.plan.preservedSuffix ? "at the boundary" : "before the boundary");
        if (replacement.outcome != AckOutcome::applied) {
            *trace_ << " (" << toString(replacement.outcome) << ")";
        }
        *trace_ << "\n";
    }
}

}  // namespace orv::replay
