#pragma once

#include "Engine/CorrectionOrchestrator.hpp"

#include <functional>
#include <iosfwd>
#include <string>

// The desktop the replay types into: one text field, the keyboard's input source, the frontmost
// application, and a controller that reports what the engine decides.

namespace orv::replay {

// The focused text field. The replacer finds the typed word and its boundary at the end of what was typed
// and writes the replacement in their place.
class TextFieldReplacer final : public Replacer {
public:
    std::string text;

    Task<ReplaceAck> replace(ReplacementPlan plan) override;
    bool replaceLastCharacter(std::string_view replacement) override;

    std::function<void(const ReplacementPlan&, bool replaced)> onReplace;

private:
    BootTimeClock clock_;
};

// The keyboard's input source; selecting one is immediate.
class SimulatedInputSources final : public InputSourceSwitching {
public:
    explicit SimulatedInputSources(InputSourceLanguage initial) : language_(initial) {}

    void select(LayoutDirection direction) override;
    void toggle() override;
    std::optional<InputSourceLanguage> currentLanguage() const override { return language_; }

private:
    InputSourceLanguage language_;
};

struct FrontmostTextEditor final : AppContextRules {
    bool shouldSkipCurrentContext() override { return false; }
    std::optional<std::string> frontmostBundleID() const override { return "com.example.textedit"; }
};

// The controller's side: withdrawals reach the statistics; with a trace stream, every decision is printed.
class TraceDelegate final : public CorrectionOrchestrator::Delegate {
public:
    TraceDelegate(AutomaticCorrectionCounting& statistics, std::ostream* trace)
        : statistics_(statistics), trace_(trace) {}

    void discardPendingLayoutSwitchCandidate() override {}
    void publishDiagnostic(const CorrectionDiagnostic& diagnostic) override;
    void recordTypingActivity(std::int64_t, double) override {}
    void recordOutcome(ReplacementOutcome outcome) override;
    void recordCorrection(const std::string&, const std::string&) override {}
    void publishReversibleCorrection(const CorrectionSnapshot&) override {}
    void publishImpactSnapshot(const CorrectionImpactSnapshot&) override {}
    void withdrawAutomaticCorrection() override { statistics_.withdrawAutomaticCorrection(); }

private:
    AutomaticCorrectionCounting& statistics_;
    std::ostream* trace_;
};

}  // namespace orv::replay
