#include "AllocationCount.hpp"
#include "App/ControllerDesk.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

// The whole controller on the simulated desktop, started with its permissions; the notes field in front.
struct StartedDesk : ControllerDesk {
    StartedDesk() {
        grantPermissions();
        launch();
    }
};

// A letter and a Backspace typed by the user: each key down passes the session's tap, the monitor, the
// controller's shortcut check and bookkeeping and reaches the engine's decision; the field takes the keys too.
void typeLetterAndBackspace(benchmark::State& state, ControllerDesk& desk) {
    desk.desktop.typeKey("g");
    constexpr std::int64_t kBackspace = 51;
    const std::int64_t before = orv::bench::allocationCount();
    for (auto _ : state) {
        desk.desktop.typeKey("g");
        desk.desktop.typeKeyCode(kBackspace);
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(orv::bench::allocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.SetLabel("a letter and a Backspace, key down and up each");
}

void keystrokeThroughTheController(benchmark::State& state) {
    StartedDesk desk;
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeThroughTheController)->Unit(benchmark::kMicrosecond);

// The same keys with the program stopped: the simulated desktop's own share of the figure above.
void keystrokeWithoutTheProgram(benchmark::State& state) {
    StartedDesk desk;
    desk.controller->stop();
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeWithoutTheProgram)->Unit(benchmark::kMicrosecond);

// "ghbdtn " typed into an empty field until it reads "привет ": the keys, the judgement at the space, the
// replacement, the switch of input source, the statistics. The replacer's waits move the simulated clock, so
// only the program's own work takes time.
void boundaryCorrectionThroughTheController(benchmark::State& state) {
    StartedDesk desk;
    const auto correctOnce = [&desk] {
        for (const char* key : {"g", "h", "b", "d", "t", "n", " "}) {
            desk.desktop.typeKey(key);
        }
        for (int step = 0; step < 100 && desk.fieldText() != "привет "; ++step) {
            desk.time.advance(0.01);
        }
    };
    correctOnce();
    if (desk.fieldText() != "привет ") {
        state.SkipWithError("the word was not corrected");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A new line of typing on the US layout, outside the measured span.
        desk.time.advance(10);
        desk.desktop.applications.focusedField()->setValue("");
        desk.desktop.keyboard.selectLayout(SimInputSource::us);
        desk.time.advance(1);
        state.ResumeTiming();
        correctOnce();
    }
    state.counters["corrections"] = static_cast<double>(desk.automaticCorrections());
}
BENCHMARK(boundaryCorrectionThroughTheController)->Unit(benchmark::kMicrosecond);

}  // namespace
