#pragma once

#include "Engine/CorrectionOrchestrator.hpp"
#include "Settings/SettingsProviding.hpp"
#include "tools/replay/RecordingReplacer.hpp"

#include <iosfwd>

namespace orv::replay {

// Why the classifier left the word alone, as the engine of a first run (nothing learned or blocked) decides
// it: the engine's diagnostic names shape reasons only, so the trace asks the same classifier for the others.
std::string reasonForLeaving(const std::string& token, const SettingsProviding& settings,
                             const InputSourceSwitching& inputSources);

// The controller's side: withdrawals reach the statistics; with a trace stream, every decision and every
// replacement the field received is printed.
class TraceDelegate final : public CorrectionOrchestrator::Delegate {
public:
    TraceDelegate(AutomaticCorrectionCounting& statistics, const RecordingReplacer& replacer,
                  const SettingsProviding& settings, const InputSourceSwitching& inputSources, std::ostream* trace)
        : statistics_(statistics),
          replacer_(replacer),
          settings_(settings),
          inputSources_(inputSources),
          trace_(trace) {}

    void discardPendingLayoutSwitchCandidate() override {}
    void publishDiagnostic(const CorrectionDiagnostic& diagnostic) override;
    void recordTypingActivity(std::int64_t, double) override {}
    void recordOutcome(ReplacementOutcome outcome) override;
    void recordCorrection(const std::string&, const std::string&) override {}
    void publishReversibleCorrection(const CorrectionSnapshot&) override {}
    void publishImpactSnapshot(const CorrectionImpactSnapshot&) override {}
    void withdrawAutomaticCorrection() override { statistics_.withdrawAutomaticCorrection(); }

private:
    // Prints the replacements made since the last call; each comes before the outcome it led to.
    void printNewReplacements();

    AutomaticCorrectionCounting& statistics_;
    const RecordingReplacer& replacer_;
    const SettingsProviding& settings_;
    const InputSourceSwitching& inputSources_;
    std::ostream* trace_;
    std::size_t replacementsPrinted_ = 0;
};

}  // namespace orv::replay
