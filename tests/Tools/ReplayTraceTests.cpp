#include "Engine/EngineDoubles.hpp"
#include "Platform/Sim/SimInputSourceSwitching.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "tools/replay/ReplayTextOutput.hpp"
#include "tools/replay/ReplayTrace.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace orv::replay {
namespace {

TEST(ReplayTrace, SaysWhyEachWordWasLeftAndWhatWasReplaced) {
    SimTime time;
    SimDesktop desktop;
    desktop.applications.activate("com.example.editor").focusedField.emplace().text = "ghbdtn ";
    ReplayTextOutput output(desktop, time.mainQueue(), time.scheduler(), time.monotonicClock(),
                            [&time](TimeInterval seconds) { time.advance(seconds); });
    RecordingReplacer replacer(output.replacer);
    SimInputSourceSwitching inputSources(desktop.keyboard);
    testing::CountingStatistics statistics;
    testing::FakeSettings settings;
    settings.mode = AutoMode::conservative;  // a first run
    std::ostringstream trace;
    TraceDelegate delegate(statistics, replacer, settings, inputSources, &trace);
    auto replace = [&](ReplacementOutcome outcome) {
        ReplacementPlan plan;
        plan.originalWord = "ghbdtn";
        plan.insertText = "привет";
        plan.preservedSuffix = " ";
        startTask(time.mainQueue(), [](Replacer& replacer, ReplacementPlan plan) -> Task<void> {
            co_await replacer.replace(std::move(plan));
        }(replacer, plan));
        time.advance(1);
        delegate.recordOutcome(outcome);
    };

    delegate.publishDiagnostic(CorrectionDiagnostic{"abc1", std::nullopt, false, 0, 0, SkipReason::containsDigits});
    delegate.publishDiagnostic(CorrectionDiagnostic{"hello", std::nullopt, false, 0, 0, std::nullopt});
    delegate.publishDiagnostic(CorrectionDiagnostic{"ghbdtn", "привет", true, 0.97, 0, std::nullopt});
    replace(ReplacementOutcome::replaced);
    EXPECT_EQ(desktop.applications.focusedField()->text, "привет ");
    // Secure input on: the replacer keeps away.
    desktop.applications.focusedField()->text = "ghbdtn ";
    desktop.applications.secureEventInput = true;
    replace(ReplacementOutcome::failed);

    EXPECT_EQ(trace.str(),
              "word \"abc1\": leave (containsDigits)\n"
              "word \"hello\": leave (realWord)\n"
              "word \"ghbdtn\": suggest \"привет\" confidence 0.970\n"
              "replace \"ghbdtn\" with \"привет\" at the boundary\n"
              "outcome replaced\n"
              "replace \"ghbdtn\" with \"привет\" at the boundary (refused)\n"
              "outcome failed\n");
    EXPECT_EQ(desktop.applications.focusedField()->text, "ghbdtn ");
}

}  // namespace
}  // namespace orv::replay
