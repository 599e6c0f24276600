#include "Platform/Sim/SimReplacer.hpp"

#include "Support/Unicode.hpp"

namespace orv {

Task<ReplaceAck> SimReplacer::replace(ReplacementPlan plan) {
    const AckOutcome outcome = apply(plan);
    replacements_.push_back(Replacement{plan, outcome});
    co_return ReplaceAck{plan.seq, clock_.now(), outcome};
}

AckOutcome SimReplacer::apply(const ReplacementPlan& plan) {
    SimTextField* field = desktop_.applications.focusedField();
    const std::string suffix = plan.preservedSuffix.value_or("");
    const std::string typed = plan.originalWord + suffix;
    const std::size_t at = field ? field->text.rfind(typed) : std::string::npos;
    if (plan.originalWord.empty() || at == std::string::npos) {
        return AckOutcome::refused;
    }
    field->replace(at, typed.size(), plan.insertText + suffix);
    return AckOutcome::applied;
}

bool SimReplacer::replaceLastCharacter(std::string_view text) {
    SimTextField* field = desktop_.applications.focusedField();
    if (!field || field->text.empty()) {
        return false;
    }
    const std::size_t last = unicode::graphemeSuffix(field->text, 1).size();
    field->replace(field->text.size() - last, last, text);
    return true;
}

}  // namespace orv
