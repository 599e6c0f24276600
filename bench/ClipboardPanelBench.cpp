// The clipboard history panel at a full history, as the user meets it: the program's store read from its files
// at start, the presenter, and the panel's window shown on screen. Each figure runs the event loop until the
// window has painted the frame that shows the result, and counts the paints of the list.
//
// Run on a display with QT_QPA_PLATFORM=xcb (DISPLAY naming an X server, an Xvfb one will do), or on the
// offscreen platform, which it picks when QT_QPA_PLATFORM is not set; both paint. On an X server, run a window
// manager there too (openbox will do), as a person's desktop has one: it takes part in every opening, and gives
// the panel the focus its keys go to. There the keys are typed through the server's XTEST keyboard, the layout
// locked to the group of each word's letters (run `setxkbmap -layout us,ru` on that server first), and each
// keystroke is also timed until the server drew its frame (the shown_ figures), as a connection of the
// benchmark's own sees it. A character the keyboard map has no key for is given to the field directly, as
// every key is on the offscreen platform; keys_through_server counts those that were not.
#include "ClipboardHistoryAtStart.hpp"
#include "DrawnFrames.hpp"
#include "ServerKeyboard.hpp"
#include "Platform/ApplicationProcess.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Platform/SystemAlert.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/ThreadScheduling.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryKeyPanel.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryList.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/ClipboardPanel/ClipboardStorePanelHistory.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace orv;

constexpr qint64 kPaintTimeoutMs = 5000;
constexpr const char* kNotPainted =
    "a frame was not painted within 5 s, the panel lost the keyboard or was closed under the keys, or its field read "
    "other than was typed";
// A quick typist's key: held 70 ms, the next pressed 40 ms after its release.
constexpr qint64 kKeyHeldMs = 70;
constexpr qint64 kBetweenKeysMs = 40;

QtMainQueue& mainQueue() {
    // As the program's main thread does before it starts Qt.
    static const bool prompt = answerPromptlyOnThisThread();
    (void)prompt;
    ensureKitApplication();
    static QtMainQueue* queue = new QtMainQueue;
    return *queue;
}

MainQueueScheduler& scheduler() {
    static MainQueueScheduler* shared = new MainQueueScheduler(mainQueue());
    return *shared;
}

const FullClipboardHistoryFiles& historyFiles() {
    // The screenshots are drawn with the application's fonts. The files, some 70 MB, are removed with their folder
    // when the run ends.
    ensureKitApplication();
    static const FullClipboardHistoryFiles files;
    return files;
}

class EditorInFront final : public PasteTargetApplications {
public:
    std::optional<RunningApplication> frontmostApplication() const override {
        return RunningApplication{4242, "com.example.editor"};
    }
    std::optional<RunningApplication> accessibilityFocusedApplication() const override { return std::nullopt; }
    bool isTerminated(const RunningApplication&) const override { return false; }
};

class ThisProcess final : public ApplicationProcess {
public:
    std::optional<std::string> bundleIdentifier() const override { return "com.orvelandis.menubar"; }
    std::filesystem::path bundlePath() const override { return {}; }
    std::filesystem::path executablePath() const override { return {}; }
    std::vector<std::string> launchArguments() const override { return {}; }
    ProcessId processIdentifier() const override { return 1; }
    void terminate() override {}
};

class SilentAlert final : public SystemAlert {
public:
    void beep() override {}
};

// The screens Qt reports, the pointer in the middle of the first.
class QtScreens final : public ClipboardPanelDesktop {
public:
    Point mouseLocation() const override {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return {static_cast<double>(screen.center().x()), static_cast<double>(screen.center().y())};
    }
    std::vector<ClipboardPanelScreen> screens() const override {
        const auto rect = [](const QRect& r) {
            return Rect{static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
                        static_cast<double>(r.height())};
        };
        QScreen* screen = QGuiApplication::primaryScreen();
        return {{rect(screen->geometry()), rect(screen->availableGeometry())}};
    }
    Subscription observeActivations(std::function<void(const RunningApplication&)>) override { return {}; }
    Subscription observeResignActive(std::function<void()>) override { return {}; }
};

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Runs the event loop until the counter has seen a paint more than it had; false when none came in time.
bool processUntilPainted(const PaintCounter& counter, int paintsBefore) {
    QElapsedTimer waited;
    waited.start();
    // Wakes the loop should no paint come.
    QTimer timeout;
    timeout.start(std::chrono::milliseconds(kPaintTimeoutMs + 1));
    while (counter.paints <= paintsBefore) {
        if (waited.elapsed() > kPaintTimeoutMs) {
            return false;
        }
        // Waiting for the display server asleep, as the program does, not spinning beside it.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop, asleep between events, for the time given.
void runEventLoopFor(qint64 milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets deferred deletions and posted work run, so that one measurement does not pay for the last.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long a step took on the clock, and on the main thread's processor time, which other programs on a busy
// machine do not stretch. On an X server, also until the server had drawn the frame it ended with: the moment a
// person sees the result, which the program's own figure overstates when it is made to wait for the processor
// after it handed the frame over.
struct Took {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    std::optional<double> shownMilliseconds;
    bool typedThroughServer = false;
};

class Stopwatch {
public:
    Stopwatch() : cpuStart_(threadCpuMilliseconds()) { timer_.start(); }
    Took took() const {
        return {static_cast<double>(timer_.nsecsElapsed()) / 1e6, threadCpuMilliseconds() - cpuStart_, std::nullopt};
    }

private:
    QElapsedTimer timer_;
    double cpuStart_;
};

// A key as the desktop delivers it to the focused search field: a press carrying the character, and a release.
struct Key {
    int code;
    QString text;
};

Key letter(QChar character) {
    const bool ascii = character.unicode() < 0x80;
    return {ascii ? static_cast<int>(character.toUpper().unicode()) : 0, QString(character)};
}

const Key kBackspace{Qt::Key_Backspace, {}};

// The X server's keyboard, on an X server; null elsewhere.
ServerKeyboard* serverKeyboard() {
    static const std::unique_ptr<ServerKeyboard> keyboard =
        QGuiApplication::platformName() == QLatin1String("xcb") ? ServerKeyboard::open() : nullptr;
    return keyboard.get();
}

std::optional<ServerKeyboard::Stroke> strokeFor(const Key& key) {
    ServerKeyboard* keyboard = serverKeyboard();
    if (keyboard == nullptr) {
        return std::nullopt;
    }
    return key.text.isEmpty() ? keyboard->backspace() : keyboard->strokeFor(key.text.front().unicode());
}

// What people type in the search field: letters that keep most rows, narrow to a few, match nothing, and are
// erased, in English and in Russian.
const std::vector<Key>& typedKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> typed;
        const auto word = [&typed](const QString& text) {
            for (const QChar character : text) {
                typed.push_back(letter(character));
            }
            for (qsizetype erased = 0; erased < text.size(); ++erased) {
                typed.push_back(kBackspace);
            }
        };
        word("report");
        word("чаю");
        word("for (");
        word("#13");
        word("zq");
        word("Булок");
        return typed;
    }();
    return keys;
}

// The program as it stands after start: its history store read from the full files, and the panel's
// presenter over it with the real window, prepared as the program prepares it a moment after its start.
class ProgramAtStart {
public:
    ProgramAtStart() : history_(historyFiles(), mainQueue(), scheduler()) { presenter_.prepare(); }

    // From the request to open the panel until its list is painted.
    Took open() {
        const Stopwatch stopwatch;
        presenter_.show();
        listPaints_ = std::make_unique<PaintCounter>(*content().list()->viewport());
        fieldPaints_ = std::make_unique<PaintCounter>(*content().searchField());
        painted_ &= processUntilPainted(*listPaints_, 0);
        const Took took = stopwatch.took();
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            drawn_ = DrawnFrames::watch(static_cast<std::uint32_t>(window_->winId()));
        }
        return took;
    }

    void copy(const std::string& text) { history_.copy(text); }

    void dismiss() {
        drawn_.reset();
        listPaints_.reset();
        fieldPaints_.reset();
        presenter_.dismiss();
        settle();
    }

    // From the key's press until the window has painted the frame showing the search field's new text, in
    // milliseconds. The list, when its rows changed, is painted in that same frame. The key is held, and the next
    // one pressed, at a quick typist's pace, the event loop running meanwhile: between keys the program waits
    // for the next as it does in a person's hands, rather than running flat out beside the machine's other work.
    // Whatever the server draws while the key is held is the key's answer.
    Took type(const Key& key) {
        // The desktop closes the panel when another window takes the focus; no key reaches it then, and one typed
        // through the server would reach that window.
        if (window_->content() == nullptr) {
            painted_ = false;
            return {};
        }
        const std::optional<ServerKeyboard::Stroke> stroke = strokeFor(key);
        if (stroke && !serverKeyboard()->typesInto(static_cast<std::uint32_t>(window_->winId()))) {
            painted_ = false;
            return {};
        }
        if (stroke && serverKeyboard()->getReady(*stroke)) {
            // Shift held or the layout switched a moment before the key, as a person's hands do.
            runEventLoopFor(kBetweenKeysMs);
        }
        QLineEdit& field = *content().searchField();
        const QString meant = key.text.isEmpty() ? field.text().chopped(std::min<qsizetype>(1, field.text().size()))
                                                 : field.text() + key.text;
        const int paintsBefore = fieldPaints_->paints;
        const auto pressed = std::chrono::steady_clock::now();
        const Stopwatch stopwatch;
        if (stroke) {
            serverKeyboard()->press(*stroke);
        } else {
            QKeyEvent press(QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
            QApplication::sendEvent(&field, &press);
        }
        painted_ &= processUntilPainted(*fieldPaints_, paintsBefore);
        Took took = stopwatch.took();
        took.typedThroughServer = stroke.has_value();
        painted_ &= field.text() == meant;
        runEventLoopFor(kKeyHeldMs - static_cast<qint64>(took.milliseconds));
        if (drawn_) {
            const auto shown = drawn_->lastDrawnSince(pressed, std::chrono::milliseconds(kPaintTimeoutMs));
            painted_ &= shown.has_value();
            if (shown) {
                took.shownMilliseconds = std::chrono::duration<double, std::milli>(*shown - pressed).count();
            }
        }
        if (stroke) {
            serverKeyboard()->release(*stroke);
        } else {
            QKeyEvent release(QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
            QApplication::sendEvent(&field, &release);
        }
        runEventLoopFor(kBetweenKeysMs);
        return took;
    }

    int listPaints() const { return listPaints_ ? listPaints_->paints : 0; }
    const std::string& query() { return presenter_.selection().searchQuery.get(); }
    // Whether every frame waited for was painted.
    bool painted() const { return painted_; }

private:
    ClipboardHistoryPanelView& content() { return *window_->content(); }

    ClipboardHistoryAtStart history_;
    ClipboardStorePanelHistory panelHistory_{history_.store()};
    EditorInFront applications_;
    ThisProcess process_;
    QtScreens screens_;
    BootTimeClock uptime_;
    SilentAlert alert_;
    ClipboardHistoryKeyPanel* window_ = nullptr;
    ClipboardHistoryPresenter presenter_{{
        .history = panelHistory_,
        .shouldSuppressPresentation = [] { return false; },
        .onExcludeApp = [](const std::string&) {},
        .applications = applications_,
        .ownProcess = process_,
        .desktop = screens_,
        .makeWindow =
            [this](ClipboardPanelWindow::Events events) {
                auto window = std::make_unique<ClipboardHistoryKeyPanel>(panelHistory_, presenter_.selection(),
                                                                         englishTexts(), std::move(events));
                window_ = window.get();
                return window;
            },
        .uptime = uptime_,
        .scheduler = scheduler(),
        .alert = alert_,
        // Nothing is pasted here.
        .holdUsersKeys = [] { return Subscription(); },
    }};
    std::unique_ptr<PaintCounter> listPaints_;
    std::unique_ptr<PaintCounter> fieldPaints_;
    std::unique_ptr<DrawnFrames> drawn_;
    bool painted_ = true;
};

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[at];
}

// Each step's time is the iteration's; the counters give the distribution, on the clock and in processor time.
void record(benchmark::State& state, std::vector<Took>& samples, const Took& took) {
    state.SetIterationTime(took.milliseconds / 1e3);
    samples.push_back(took);
}

void reportSamples(benchmark::State& state, const std::vector<Took>& samples, bool painted) {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> shown;
    for (const Took& took : samples) {
        wall.push_back(took.milliseconds);
        cpu.push_back(took.cpuMilliseconds);
        if (took.shownMilliseconds) {
            shown.push_back(*took.shownMilliseconds);
        }
    }
    state.counters["median_ms"] = percentile(wall, 0.5);
    state.counters["p90_ms"] = percentile(wall, 0.9);
    state.counters["max_ms"] = *std::ranges::max_element(wall);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p90_ms"] = percentile(cpu, 0.9);
    const auto throughServer = std::ranges::count_if(samples, [](const Took& took) { return took.typedThroughServer; });
    if (throughServer > 0) {
        state.counters["keys_through_server"] = static_cast<double>(throughServer);
    }
    if (shown.size() == samples.size()) {
        state.counters["shown_median_ms"] = percentile(shown, 0.5);
        state.counters["shown_p90_ms"] = percentile(shown, 0.9);
        state.counters["shown_max_ms"] = *std::ranges::max_element(shown);
    }
    if (!painted) {
        state.SkipWithError(kNotPainted);
    }
}

// From the request until the first frame of the panel is painted, the first time after the program started:
// its history just read, nothing of it lower-cased, measured or decoded yet. The first iteration is also the
// first opening in this process.
void firstOpeningAfterStart(benchmark::State& state) {
    historyFiles();
    std::vector<Took> samples;
    bool painted = true;
    int listPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<ProgramAtStart>();
        settle();
        state.ResumeTiming();
        record(state, samples, program->open());
        state.PauseTiming();
        listPaints += program->listPaints();
        painted &= program->painted();
        program->dismiss();
        program.reset();
        settle();
        state.ResumeTiming();
    }
    state.counters["first_in_process_ms"] = samples.front().milliseconds;
    state.counters["first_in_process_cpu_ms"] = samples.front().cpuMilliseconds;
    state.counters["history_items"] = static_cast<double>(historyFiles().itemCount());
    state.counters["history_text_MB"] = static_cast<double>(historyFiles().textBytes()) / 1e6;
    state.counters["list_paints"] = benchmark::Counter(listPaints, benchmark::Counter::kAvgIterations);
    reportSamples(state, samples, painted);
}
BENCHMARK(firstOpeningAfterStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the panel again, after it was opened and searched before.
void laterOpening(benchmark::State& state) {
    ProgramAtStart program;
    program.open();
    for (const Key& key : typedKeys()) {
        program.type(key);
    }
    program.dismiss();
    std::vector<Took> samples;
    int listPaints = 0;
    for (auto _ : state) {
        record(state, samples, program.open());
        state.PauseTiming();
        listPaints += program.listPaints();
        program.dismiss();
        state.ResumeTiming();
    }
    state.counters["list_paints"] = benchmark::Counter(listPaints, benchmark::Counter::kAvgIterations);
    reportSamples(state, samples, program.painted());
}
BENCHMARK(laterOpening)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first letter typed after the program started, into the panel it just opened.
void firstKeystrokeAfterStart(benchmark::State& state) {
    std::vector<Took> samples;
    bool painted = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<ProgramAtStart>();
        program->open();
        settle();
        state.ResumeTiming();
        record(state, samples, program->type(letter('e')));
        state.PauseTiming();
        painted &= program->painted() && program->query() == "e";
        program->dismiss();
        program.reset();
        settle();
        state.ResumeTiming();
    }
    reportSamples(state, samples, painted);
}
BENCHMARK(firstKeystrokeAfterStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keystrokes in the panel opened after start, the first search included: the typed words three times over,
// each time in the panel opened again after the user copied something, which the search must take in.
void keystrokeInFullPanel(benchmark::State& state) {
    ProgramAtStart program;
    std::vector<Took> samples;
    std::size_t next = 0;
    int listPaints = 0;
    bool painted = true;
    for (auto _ : state) {
        if (next % typedKeys().size() == 0) {
            state.PauseTiming();
            if (next > 0) {
                listPaints += program.listPaints();
                painted &= program.query().empty();
                program.dismiss();
                program.copy("Copied between two searches #" + std::to_string(next));
            }
            program.open();
            settle();
            listPaints -= program.listPaints();
            state.ResumeTiming();
        }
        record(state, samples, program.type(typedKeys()[next++ % typedKeys().size()]));
    }
    listPaints += program.listPaints();
    state.counters["list_paints"] = benchmark::Counter(listPaints, benchmark::Counter::kAvgIterations);
    reportSamples(state, samples, painted && program.painted() && program.query().empty());
}
BENCHMARK(keystrokeInFullPanel)
    ->Iterations(static_cast<benchmark::IterationCount>(3 * typedKeys().size()))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the program holds on its heap, big blocks included. Unlike the resident size, it does not depend on
// what the allocator kept of the memory earlier measurements freed.
double heapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// What the first search after start adds to the program and keeps once the panel is closed: measured around
// it, in a program just started, so that nothing an earlier measurement lower-cased or cached hides it. The
// program first waits two seconds, as it does before anyone opens the panel, so that what it does at start is
// done and not counted here; what it learns of its texts meanwhile is memoryOfLearntTexts' figure.
void memoryOfFirstSearch(benchmark::State& state) {
    for (auto _ : state) {
        auto program = std::make_unique<ProgramAtStart>();
        runEventLoopFor(2000);
        program->open();
        settle();
        const double heapBefore = heapMiB();
        for (const Key& key : typedKeys()) {
            program->type(key);
        }
        program->dismiss();
        state.counters["heap_added_MiB"] = heapMiB() - heapBefore;
        if (!program->painted()) {
            state.SkipWithError(kNotPainted);
        }
        program.reset();
        settle();
    }
}
BENCHMARK(memoryOfFirstSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the program keeps of its history's long texts, learnt while it waits after its start so that a search need
// not read them through: measured from its start, the panel never opened, over two seconds of waiting.
void memoryOfLearntTexts(benchmark::State& state) {
    for (auto _ : state) {
        auto program = std::make_unique<ProgramAtStart>();
        const double heapBefore = heapMiB();
        runEventLoopFor(2000);
        state.counters["heap_added_MiB"] = heapMiB() - heapBefore;
        program.reset();
        settle();
    }
}
BENCHMARK(memoryOfLearntTexts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
