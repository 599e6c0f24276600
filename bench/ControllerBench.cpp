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

// What Accessibility answers about the notes field in front, as the simulated desktop answers it, without the
// simulation's record of every request: asked on every key, that record would grow by the million and weigh on
// the figure as the program never does.
class PlainFieldAccessibility final : public Accessibility {
public:
    AccessibilityElement systemWide() override { return kSystemWide; }
    std::optional<AccessibilityElement> frontmostApplication() override { return kApplication; }
    void setMessagingTimeout(AccessibilityElement, TimeInterval) override {}
    std::optional<AccessibilityValue> attribute(AccessibilityElement element, std::string_view name) override {
        if (element == kSystemWide && name == "AXFocusedUIElement") {
            return kField;
        }
        if (element == kApplication && name == "AXFocusedWindow") {
            return kWindow;
        }
        if (element == kWindow && name == "AXFullScreen") {
            return false;
        }
        return std::nullopt;
    }
    std::optional<bool> isAttributeSettable(AccessibilityElement, std::string_view) override { return false; }
    bool setAttribute(AccessibilityElement, std::string_view, const AccessibilityValue&) override { return false; }
    bool performAction(AccessibilityElement, std::string_view) override { return false; }

private:
    static constexpr AccessibilityElement kSystemWide{1};
    static constexpr AccessibilityElement kApplication{2};
    static constexpr AccessibilityElement kWindow{3};
    static constexpr AccessibilityElement kField{4};
};

// The started desk with the controller asking PlainFieldAccessibility instead.
struct QuietDesk : ControllerDesk {
    QuietDesk() {
        grantPermissions();
        const MenuBarController::Platform p = simulated.platform();
        controller = std::make_unique<MenuBarController>(
            MenuBarController::Platform{p.eventTap, p.inputSources, p.activations, p.frontmostApplication,
                                        p.secureEventInput, accessibility, p.keyEvents, p.pasteboard, p.privacy,
                                        p.hotkeyRegistrar, p.pointerSettings, p.alert, p.notifications, p.mainQueue,
                                        p.scheduler, p.clock, p.monotonicClock, p.blockingWait, p.pasteTargets,
                                        p.activateApplication, p.clipboardImages, p.textRecognizer,
                                        p.clipboardHistoryFiles},
            MenuBarController::Stores{settings, learned, blocked, profiles, terms, layoutDefaults, statistics, texts},
            MenuBarController::Views{*notices, &clipboardPanels, nullptr});
        controller->start();
        time.settle();
    }

    PlainFieldAccessibility accessibility;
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

// The program's own cost on every key, with the desktop's tap and field around it.
void keystrokeThroughTheController(benchmark::State& state) {
    QuietDesk desk;
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeThroughTheController)->Unit(benchmark::kMicrosecond);

// The same on the whole simulated desktop, its record of Accessibility requests included.
void keystrokeOnTheWholeSimulatedDesktop(benchmark::State& state) {
    StartedDesk desk;
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeOnTheWholeSimulatedDesktop)->Unit(benchmark::kMicrosecond);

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
        // A new line of typing on the US layout, outside the measured span. The statistics are written meanwhile,
        // and the simulated Accessibility's record of every request, which no program keeps, starts over.
        desk.time.advance(10);
        desk.desktop.applications.focusedField()->setValue("");
        desk.desktop.keyboard.selectLayout(SimInputSource::us);
        desk.simulated.accessibility().forgetRequests();
        desk.time.advance(1);
        state.ResumeTiming();
        correctOnce();
    }
    state.counters["corrections"] = static_cast<double>(desk.automaticCorrections());
}
BENCHMARK(boundaryCorrectionThroughTheController)->Unit(benchmark::kMicrosecond);

}  // namespace
