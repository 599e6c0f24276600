#include "AllocationCount.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Output/TextOutputDesk.hpp"
#include "Output/TextReplacerAdapter.hpp"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace orv;

// An editor in front whose focused field holds a word typed on the wrong layout, and the program's text
// output over it. The replacer's waits move the simulated clock, so only its own work takes time.
struct EditorDesk : TextOutputDesk {
    explicit EditorDesk(bool settable) : settable(settable) {
        permissions.setAccessibility(PrivacyAccess::granted);
        desktop.applications.activate("com.example.editor").focusedField.emplace();
        desktop.pasteboard.copyText("mine");
        resetField();
    }

    void resetField() {
        SimTextField& field = *desktop.applications.focusedField();
        field.setValue("say ghbdtn ");
        field.valueSettable = settable;
    }

    // From the plan handed over to its acknowledgement.
    std::optional<ReplaceAck> replace() {
        ReplacementPlan plan;
        plan.originalWord = "ghbdtn";
        plan.insertText = "привет";
        plan.preservedSuffix = " ";
        plan.allowEventFallback = true;
        std::optional<ReplaceAck> ack;
        startTask(time.mainQueue(), deliver(adapter.replace(std::move(plan)), ack));
        for (int step = 0; !ack && step < 1000; ++step) {
            time.advance(0.001);
        }
        return ack;
    }

    static Task<void> deliver(Task<ReplaceAck> task, std::optional<ReplaceAck>& out) { out = co_await std::move(task); }

    bool settable;
    // What the engine is given.
    TextReplacerAdapter adapter{replacer, inputSources, time.monotonicClock()};
};

void typedWordReplacement(benchmark::State& state, bool settable) {
    EditorDesk desk(settable);
    const std::optional<ReplaceAck> first = desk.replace();
    if (!first || first->outcome != AckOutcome::applied ||
        desk.desktop.applications.focusedField()->text != "say привет ") {
        state.SkipWithError("the replacement did not land in the field");
        return;
    }
    // Only the erase and the paste post keys.
    if (desk.keyEvents.posted().empty() == !settable) {
        state.SkipWithError("the replacement took the other way into the field");
        return;
    }
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The clipboard given back and the field as typed again, outside the measured span.
        desk.time.advance(1);
        desk.resetField();
        state.ResumeTiming();
        const std::int64_t before = orv::bench::allocationCount();
        benchmark::DoNotOptimize(desk.replace());
        allocations += orv::bench::allocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
// Written through Accessibility and read back.
BENCHMARK_CAPTURE(typedWordReplacement, accessibilityWrite, true)->Unit(benchmark::kMicrosecond);
// The value cannot be set: erased with Backspace and pasted through the clipboard.
BENCHMARK_CAPTURE(typedWordReplacement, eraseAndPaste, false)->Unit(benchmark::kMicrosecond);

}  // namespace
