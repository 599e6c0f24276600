#include "tools/replay/ReplayTrace.hpp"

#include "Detection/ClassifierContext.hpp"
#include "Detection/WordClassifier.hpp"

#include <iomanip>
#include <ostream>
#include <utility>

namespace orv::replay {

std::string reasonForLeaving(const std::string& token, const SettingsProviding& settings, bool russianSelected) {
    // The engine's choice of layout: the script with more letters, the selected source on a tie.
    const LayoutConverter::LetterCounts counts = LayoutConverter::letterCounts(token);
    const bool russian = counts.cyrillic != counts.latin ? counts.cyrillic > counts.latin : russianSelected;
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

ControllerTrace::ControllerTrace(MenuBarController& controller, const SettingsProviding& settings,
                                 std::function<bool()> russianSelected, std::ostream& out)
    : settings_(settings), russianSelected_(std::move(russianSelected)), out_(out) {
    diagnostics_ =
        controller.lastCorrectionDiagnostic.subscribe([this](const std::optional<CorrectionDiagnostic>& diagnostic) {
            if (diagnostic) {
                printDiagnostic(*diagnostic);
            }
        });
    corrections_ =
        controller.lastReversibleCorrection.subscribe([this](const std::optional<CorrectionSnapshot>& correction) {
            if (correction) {
                out_ << "corrected \"" << correction->original << "\" to \"" << correction->replacement << "\"\n";
            }
        });
    outcomes_ = controller.lastOutcome.subscribe([this](const std::optional<ReplacementOutcome>& outcome) {
        if (outcome) {
            out_ << "outcome " << toString(*outcome) << "\n";
        }
    });
}

void ControllerTrace::printDiagnostic(const CorrectionDiagnostic& diagnostic) {
    out_ << "word \"" << diagnostic.token << "\": ";
    if (diagnostic.suggestion) {
        out_ << "suggest \"" << *diagnostic.suggestion << "\" confidence " << std::fixed << std::setprecision(3)
             << diagnostic.confidence << "\n";
        return;
    }
    const std::string reason = diagnostic.skipReason
                                   ? std::string(toString(*diagnostic.skipReason))
                                   : reasonForLeaving(diagnostic.token, settings_, russianSelected_());
    out_ << "leave (" << reason << ")\n";
}

}  // namespace orv::replay
