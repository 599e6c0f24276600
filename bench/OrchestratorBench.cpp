#include "BenchEngine.hpp"
#include "Support/ManualMainQueue.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;
using orv::bench::DiscardingMainQueue;
using orv::bench::Engine;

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
