#include "AllocationCount.hpp"
#include "App/ControllerDesk.hpp"
#include "YearOfStatistics.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

constexpr int kFreshDocument = 0;
constexpr int kAYear = 365;
// How far the clock moves with each key: a quick typist's pace, at which the timers and the queued work run as
// they do while the user types.
constexpr TimeInterval kKeyInterval = 0.01;

// The statistics the program starts with: a fresh document, or a year's daily use at every bound.
void storeStatistics(ControllerDesk& desk, int activeDays) {
    if (activeDays > 0) {
        desk.statistics.save(bench::fullStatisticsDocument(desk.statistics, desk.time.clock().now(), activeDays));
    }
}

// The whole controller on the simulated desktop, started with its permissions; the notes field in front. The
// statistics are encoded where the program encodes them.
struct StartedDesk : ControllerDesk {
    explicit StartedDesk(int activeDays = kFreshDocument)
        : ControllerDesk(CorrectionStatsStore::Encoding::onAThreadOfItsOwn) {
        grantPermissions();
        storeStatistics(*this, activeDays);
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
    bool isFocusBeingLookedUp() override { return false; }
    PasswordFieldRecognition passwordFieldRecognition() override { return PasswordFieldRecognition::recognised; }
    Subscription observePasswordFieldRecognition(std::function<void()>) override { return {}; }

private:
    static constexpr AccessibilityElement kSystemWide{1};
    static constexpr AccessibilityElement kApplication{2};
    static constexpr AccessibilityElement kWindow{3};
    static constexpr AccessibilityElement kField{4};
};

// The started desk with the controller asking PlainFieldAccessibility instead.
struct QuietDesk : ControllerDesk {
    explicit QuietDesk(int activeDays) : ControllerDesk(CorrectionStatsStore::Encoding::onAThreadOfItsOwn) {
        grantPermissions();
        storeStatistics(*this, activeDays);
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

// A letter and a Backspace typed by the user, the clock moving 10 ms after each key so that the timers, the
// early checks and the periodic statistics writes run as they do while the user types: each key down passes the
// session's tap, the monitor, the controller's shortcut check and bookkeeping and reaches the engine's decision;
// the field takes the keys too. Allocations are counted once a first round of keys has made what stays: in the whole
// process, and on the main thread alone, which the statistics encoding on a thread of its own leaves.
void typeLetterAndBackspace(benchmark::State& state, ControllerDesk& desk) {
    constexpr std::int64_t kBackspace = 51;
    const auto typeBoth = [&desk] {
        desk.desktop.typeKey("g");
        desk.time.advance(kKeyInterval);
        desk.desktop.typeKeyCode(kBackspace);
        desk.time.advance(kKeyInterval);
    };
    for (int warm = 0; warm < 500; ++warm) {
        typeBoth();
    }
    // The first write of the statistics, which makes their entry in the defaults, is stored before the count
    // starts: on a busy processor the encoding thread may not have run at all during the first round.
    desk.statistics.flush();
    const std::int64_t before = orv::bench::allocationCount();
    const std::int64_t mainThreadBefore = orv::bench::threadAllocationCount();
    for (auto _ : state) {
        typeBoth();
    }
    // Both read before either counter is set: setting one allocates on this thread.
    const std::int64_t allocations = orv::bench::allocationCount() - before;
    const std::int64_t mainThreadAllocations = orv::bench::threadAllocationCount() - mainThreadBefore;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["mainThreadAllocations"] =
        benchmark::Counter(static_cast<double>(mainThreadAllocations), benchmark::Counter::kAvgIterations);
    state.SetLabel(state.range(0) == kAYear ? "a letter and a Backspace, clock moving; a year's statistics"
                                            : "a letter and a Backspace, clock moving; fresh statistics");
}

// The program's own cost on every key, with the desktop's tap and field around it.
void keystrokeThroughTheController(benchmark::State& state) {
    QuietDesk desk(static_cast<int>(state.range(0)));
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeThroughTheController)->Arg(kFreshDocument)->Arg(kAYear)->Unit(benchmark::kMicrosecond);

// The same on the whole simulated desktop, its record of Accessibility requests included.
void keystrokeOnTheWholeSimulatedDesktop(benchmark::State& state) {
    StartedDesk desk(static_cast<int>(state.range(0)));
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeOnTheWholeSimulatedDesktop)->Arg(kFreshDocument)->Unit(benchmark::kMicrosecond);

// The same keys with the program stopped: the simulated desktop's own share of the figures above, its clock
// moving alike.
void keystrokeWithoutTheProgram(benchmark::State& state) {
    StartedDesk desk;
    desk.controller->stop();
    typeLetterAndBackspace(state, desk);
}
BENCHMARK(keystrokeWithoutTheProgram)->Arg(kFreshDocument)->Unit(benchmark::kMicrosecond);

// "ghbdtn " typed into an empty field until it reads "привет ": the keys, the judgement at the space, the
// replacement, the switch of input source, the statistics and their write a second later. The replacer's waits
// move the simulated clock, so only the program's own work takes time.
void boundaryCorrectionThroughTheController(benchmark::State& state) {
    StartedDesk desk(static_cast<int>(state.range(0)));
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
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new line of typing on the US layout, outside the measured span. The simulated Accessibility's record
        // of every request, which no program keeps, starts over.
        desk.time.advance(10);
        desk.desktop.applications.focusedField()->setValue("");
        desk.desktop.keyboard.selectLayout(SimInputSource::us);
        desk.simulated.accessibility().forgetRequests();
        desk.time.advance(1);
        const std::int64_t before = orv::bench::allocationCount();
        state.ResumeTiming();
        correctOnce();
        // The statistics' write comes due a second after the correction.
        desk.time.advance(CorrectionStatsStore::kWriteDelay);
        state.PauseTiming();
        allocations += orv::bench::allocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["corrections"] = static_cast<double>(desk.automaticCorrections());
    state.SetLabel(state.range(0) == kAYear ? "with its statistics write; a year's statistics"
                                            : "with its statistics write; fresh statistics");
}
BENCHMARK(boundaryCorrectionThroughTheController)->Arg(kFreshDocument)->Arg(kAYear)->Unit(benchmark::kMicrosecond);

}  // namespace
