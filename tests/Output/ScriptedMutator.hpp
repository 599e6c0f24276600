#pragma once

#include "Output/AccessibilityTextMutator.hpp"
#include "Support/Completion.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Stands in for the Accessibility mutator: records every request, runs the fallback it is told to and gives
// the scripted answers in order (unavailable once they run out). An answer may be held back until the test
// releases it, to keep a replacement in flight.
class ScriptedMutator final : public AccessibilityTextMutator {
public:
    enum class Fallback { none, eraseAndPaste, pasteOverSelection };

    struct Step {
        ReplacementConfirmation answer = ReplacementConfirmation::unavailable;
        Fallback fallback = Fallback::none;
        bool held = false;
    };

    std::deque<Step> script;
    std::vector<TypedTextReplacement> typedRequests;
    std::vector<SelectionTextReplacement> selectionRequests;
    int synchronousCalls = 0;

    // Answers the replacement held back.
    void release() {
        if (held_) {
            held_->complete(heldAnswer_);
            held_.reset();
        }
    }
    bool isHolding() const { return held_.has_value(); }

    ReplacementConfirmation replaceTypedText(TypedTextReplacement request) override {
        ++synchronousCalls;
        return play(nextStep(), request);
    }
    ReplacementConfirmation replaceSelectionText(SelectionTextReplacement request) override {
        ++synchronousCalls;
        return play(nextStep(), request);
    }
    Task<ReplacementConfirmation> replaceTypedTextAsync(TypedTextReplacement request) override {
        const Step step = nextStep();
        Task<ReplacementConfirmation> answering = answer(step, play(step, request));
        co_return co_await std::move(answering);
    }
    Task<ReplacementConfirmation> replaceSelectionTextAsync(SelectionTextReplacement request) override {
        const Step step = nextStep();
        Task<ReplacementConfirmation> answering = answer(step, play(step, request));
        co_return co_await std::move(answering);
    }

private:
    Step nextStep() {
        if (script.empty()) {
            return {};
        }
        Step step = script.front();
        script.pop_front();
        return step;
    }

    ReplacementConfirmation play(const Step& step, const TypedTextReplacement& request) {
        typedRequests.push_back(request);
        if (step.fallback == Fallback::eraseAndPaste) {
            request.eraseAndPaste();
        } else if (step.fallback == Fallback::pasteOverSelection) {
            request.pasteOverSelection(request.replacement + request.boundary.value_or(""));
        }
        return step.answer;
    }
    ReplacementConfirmation play(const Step& step, const SelectionTextReplacement& request) {
        selectionRequests.push_back(request);
        if (step.fallback != Fallback::none) {
            request.pasteReplacement();
        }
        return step.answer;
    }

    Task<ReplacementConfirmation> answer(Step step, ReplacementConfirmation value) {
        if (!step.held) {
            co_return value;
        }
        held_.emplace();
        heldAnswer_ = value;
        co_return co_await held_->value();
    }

    std::optional<Completion<ReplacementConfirmation>> held_;
    ReplacementConfirmation heldAnswer_ = ReplacementConfirmation::unavailable;
};

}  // namespace orv
