#include "AllocationCount.hpp"
#include "BenchEngine.hpp"
#include "Input/KeyboardMonitor.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimEventTap.hpp"
#include "Platform/Sim/SimInputSources.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

using namespace orv;
using orv::bench::DiscardingMainQueue;
using orv::bench::Engine;

// The session's tap feeding a monitor wired to the engine as the controller wires them.
struct TappedEngine {
    TappedEngine() : engine(queue) {
        permissions.setInputMonitoring(PrivacyAccess::granted);
        monitor.onCharacterTyped = [this](std::string_view c) { engine.orchestrator.handleCharacterTyped(c); };
        monitor.onWordBoundary = [this](std::string_view c) { engine.orchestrator.handleWordBoundary(c); };
        monitor.onBackspace = [this] { engine.orchestrator.handleBackspace(); };
        monitor.start();
    }

    DiscardingMainQueue queue;
    Engine engine;
    SimDesktop desktop;
    SimPrivacyPermissions permissions;
    SimEventTap tap{desktop.eventTap, permissions};
    SimInputSources inputSources{desktop.keyboard, queue};
    SimApplicationActivations activations{desktop.applications, queue};
    InputSourceChangeSuppression suppression;
    KeyboardMonitor monitor{{tap, inputSources, activations, engine.clock, engine.monotonicClock, suppression}};
};

void measureKeyDowns(benchmark::State& state, TappedEngine& tapped, const SimTapEvent& first,
                     const SimTapEvent& second) {
    tapped.desktop.eventTap.deliver(first);
    tapped.desktop.eventTap.deliver(second);
    const std::int64_t before = orv::bench::allocationCount();
    for (auto _ : state) {
        tapped.desktop.eventTap.deliver(first);
        tapped.desktop.eventTap.deliver(second);
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(orv::bench::allocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

// An ordinary letter and a Backspace, key downs from the tap to the engine's decision.
void letterThroughTheTap(benchmark::State& state, std::u16string letter) {
    TappedEngine tapped;
    measureKeyDowns(state, tapped, SimTapEvent::key(TapEventType::keyDown, 5, 0, std::move(letter)),
                    SimTapEvent::key(TapEventType::keyDown, 51, 0, u"\x7f"));
    state.SetLabel("a letter and a Backspace");
}
BENCHMARK_CAPTURE(letterThroughTheTap, latin, u"g");
BENCHMARK_CAPTURE(letterThroughTheTap, cyrillic, u"п");

// The tap and the monitor's own share: the callbacks do nothing.
void letterToTheCallbacks(benchmark::State& state) {
    TappedEngine tapped;
    tapped.monitor.onCharacterTyped = [](std::string_view c) { benchmark::DoNotOptimize(c); };
    tapped.monitor.onBackspace = [] {};
    measureKeyDowns(state, tapped, SimTapEvent::key(TapEventType::keyDown, 5, 0, u"g"),
                    SimTapEvent::key(TapEventType::keyDown, 51, 0, u"\x7f"));
    state.SetLabel("a letter and a Backspace");
}
BENCHMARK(letterToTheCallbacks);

}  // namespace
