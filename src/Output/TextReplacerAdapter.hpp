#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Engine/Replacer.hpp"
#include "Output/TextReplacer.hpp"
#include "Support/MonotonicClock.hpp"

namespace orv {

// The text replacer as the correction engine sees it: a plan in, an acknowledgement out. The layout the plan
// switches to is selected right behind the replacement's keys, unless the user typed on, so that the keys typed
// after them come in the new layout and none typed before does.
class TextReplacerAdapter final : public Replacer {
public:
    TextReplacerAdapter(TextReplacer& replacer, InputSourceSwitching& inputSources, const MonotonicClock& clock)
        : replacer_(replacer), inputSources_(inputSources), clock_(clock) {}

    Task<ReplaceAck> replace(ReplacementPlan plan) override;
    bool replaceLastCharacter(std::string_view text) override { return replacer_.replaceLastCharacter(text); }

private:
    Task<ReplaceAck> acknowledge(Task<ReplacementResult> replacing, std::uint64_t seq);

    TextReplacer& replacer_;
    InputSourceSwitching& inputSources_;
    const MonotonicClock& clock_;
};

}  // namespace orv
