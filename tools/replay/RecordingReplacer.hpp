#pragma once

#include "Engine/Replacer.hpp"

#include <vector>

namespace orv::replay {

// Passes every replacement on and keeps each plan with how it ended, for the trace.
class RecordingReplacer final : public Replacer {
public:
    struct Replacement {
        ReplacementPlan plan;
        AckOutcome outcome;
    };

    explicit RecordingReplacer(Replacer& replacer) : replacer_(replacer) {}

    // The replacements answered so far, in the order of their answers.
    const std::vector<Replacement>& replacements() const { return replacements_; }

    Task<ReplaceAck> replace(ReplacementPlan plan) override;
    bool replaceLastCharacter(std::string_view text) override { return replacer_.replaceLastCharacter(text); }

private:
    Replacer& replacer_;
    std::vector<Replacement> replacements_;
};

}  // namespace orv::replay
