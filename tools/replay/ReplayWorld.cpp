#include "ReplayWorld.hpp"

#include "Support/Unicode.hpp"

#include <iomanip>
#include <ostream>

namespace orv::replay {

Task<ReplaceAck> TextFieldReplacer::replace(ReplacementPlan plan) {
    const std::string typed = plan.originalWord + plan.preservedSuffix.value_or("");
    const std::size_t at = text.rfind(typed);
    const bool found = !plan.originalWord.empty() && at != std::string::npos;
    if (found) {
        text.replace(at, typed.size(), plan.insertText + plan.preservedSuffix.value_or(""));
    }
    if (onReplace) {
        onReplace(plan, found);
    }
    co_return ReplaceAck{plan.seq, clock_.now(), found ? AckOutcome::applied : AckOutcome::refused};
}

bool TextFieldReplacer::replaceLastCharacter(std::string_view replacement) {
    if (text.empty()) {
        return false;
    }
    const std::string last = unicode::graphemeSuffix(text, 1);
    text.resize(text.size() - last.size());
    text += replacement;
    return true;
}

void SimulatedInputSources::select(LayoutDirection direction) {
    if (direction == LayoutDirection::enToRu) {
        language_ = InputSourceLanguage::russian;
    } else if (direction == LayoutDirection::ruToEn) {
        language_ = InputSourceLanguage::english;
    }
}

void SimulatedInputSources::toggle() {
    language_ = language_ == InputSourceLanguage::english ? InputSourceLanguage::russian : InputSourceLanguage::english;
}

void TraceDelegate::publishDiagnostic(const CorrectionDiagnostic& diagnostic) {
    if (!trace_) {
        return;
    }
    *trace_ << "word \"" << diagnostic.token << "\": ";
    if (diagnostic.suggestion) {
        *trace_ << "suggest \"" << *diagnostic.suggestion << "\" confidence " << std::fixed << std::setprecision(3)
                << diagnostic.confidence << "\n";
    } else {
        *trace_ << "leave" << (diagnostic.skipReason ? " (" + std::string(toString(*diagnostic.skipReason)) + ")" : "")
                << "\n";
    }
}

void TraceDelegate::recordOutcome(ReplacementOutcome outcome) {
    if (trace_) {
        *trace_ << "outcome " << toString(outcome) << "\n";
    }
}

}  // namespace orv::replay
