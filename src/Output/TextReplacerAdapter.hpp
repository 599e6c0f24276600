#pragma once

#include "Engine/Replacer.hpp"
#include "Output/TextReplacer.hpp"
#include "Support/MonotonicClock.hpp"

namespace orv {

// The text replacer as the correction engine sees it: a plan in, an acknowledgement out.
class TextReplacerAdapter final : public Replacer {
public:
    TextReplacerAdapter(TextReplacer& replacer, const MonotonicClock& clock) : replacer_(replacer), clock_(clock) {}

    Task<ReplaceAck> replace(ReplacementPlan plan) override;
    bool replaceLastCharacter(std::string_view text) override { return replacer_.replaceLastCharacter(text); }

private:
    Task<ReplaceAck> acknowledge(Task<ReplacementResult> replacing, std::uint64_t seq);

    TextReplacer& replacer_;
    const MonotonicClock& clock_;
};

}  // namespace orv
