#pragma once

#include "Engine/Replacer.hpp"
#include "Platform/Sim/SimDesktop.hpp"

#include <vector>

namespace orv {

// Replaces text in the focused field of the simulated desktop. Keys typed after the word may already be in
// the field, so the word and its boundary are looked for where they were last typed, not only at the end.
// Refused when no field has the focus or the word is not in it. Answers at once.
class SimReplacer final : public Replacer {
public:
    struct Replacement {
        ReplacementPlan plan;
        AckOutcome outcome;
    };

    SimReplacer(SimDesktop& desktop, const MonotonicClock& clock) : desktop_(desktop), clock_(clock) {}

    // Every replacement asked for, in order.
    const std::vector<Replacement>& replacements() const { return replacements_; }

    Task<ReplaceAck> replace(ReplacementPlan plan) override;
    bool replaceLastCharacter(std::string_view text) override;

private:
    AckOutcome apply(const ReplacementPlan& plan);

    SimDesktop& desktop_;
    const MonotonicClock& clock_;
    std::vector<Replacement> replacements_;
};

}  // namespace orv
