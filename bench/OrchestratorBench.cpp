#include "Engine/CorrectionOrchestrator.hpp"
#include "Engine/EngineDoubles.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/ManualMainQueue.hpp"
#include "Support/ScriptedScheduler.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

// Answers every replacement at once, as made.
class ImmediateReplacer final : public Replacer {
public:
    Task<ReplaceAck> replace(ReplacementPlan plan) override {
        co_return ReplaceAck{plan.seq, MonotonicInstant{}, AckOutcome::applied};
    }
    bool replaceLastCharacter(std::string_view) override { return true; }
};

// Drops delayed work, so that the keystroke benchmark measures the intake and not a queue's bookkeeping.
class DiscardingMainQueue final : public MainQueue {
public:
    DispatchTime now() const override { return {}; }
    void asyncAfter(DispatchTime, std::shared_ptr<DispatchWorkItem>) override {}
};

struct Engine {
    explicit Engine(MainQueue& queue)
        : orchestrator(CorrectionOrchestrator::Collaborators{appRules, replacer, inputSources, settings, learned,
                                                            negative, profiles, terms, statistics, clock, scheduler,
                                                            queue, monotonicClock}) {}

    FakeClock clock{Date{1000}};
    FakeMonotonicClock monotonicClock;
    ScriptedScheduler scheduler{clock};
    testing::FakeAppRules appRules;
    ImmediateReplacer replacer;
    testing::FakeInputSources inputSources;
    testing::FakeSettings settings;
    InMemoryUserDefaults defaults;
    LearnedCorrectionsStore learned{defaults, 512};
    NegativeCorrectionsStore negative{defaults, 512};
    AppProfilesStore profiles{defaults};
    UserTermsStore terms{defaults, 512};
    testing::CountingStatistics statistics;
    CorrectionOrchestrator orchestrator;
};

// One letter of a word being typed, through the gate, the guards, the activity count and the session.
void keystroke(benchmark::State& state) {
    DiscardingMainQueue queue;
    Engine engine(queue);
    for (auto _ : state) {
        engine.orchestrator.handleCharacterTyped("g");
        engine.orchestrator.handleBackspace();
    }
    state.SetLabel("a letter and a Backspace");
}
BENCHMARK(keystroke);

// "ghbdtn " corrected at its boundary, with the replacer answering at once.
void boundaryCorrection(benchmark::State& state) {
    ManualMainQueue queue;
    Engine engine(queue);
    for (auto _ : state) {
        for (const char* letter : {"g", "h", "b", "d", "t", "n"}) {
            engine.orchestrator.handleCharacterTyped(letter);
        }
        engine.orchestrator.handleWordBoundary(" ");
        queue.advance(1.0);
        engine.scheduler.runDue(engine.clock.now());
    }
    benchmark::DoNotOptimize(engine.statistics.counted);
}
BENCHMARK(boundaryCorrection)->Unit(benchmark::kMicrosecond);

}  // namespace
