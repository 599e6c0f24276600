#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/SimClipboardHistoryEnvironment.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

constexpr int kFullHistory = 200;
constexpr std::size_t kLongText = 10'000;

struct FullHistorySettings final : ClipboardHistorySettingsProviding {
    bool clipboardHistoryEnabled() const override { return true; }
    std::int64_t clipboardHistoryRetentionDays() const override { return 30; }
    std::int64_t clipboardHistoryMaxItems() const override { return kFullHistory; }
    Hotkey systemPasteHotkey() const override { return {Hotkey::kVKey, Hotkey::kCommand}; }
};

// Text of the given length that differs from every other one by its number.
std::string textNumbered(int number, std::size_t length) {
    std::string text = "copy " + std::to_string(number) + " ";
    while (text.size() < length) {
        text += "the quick brown fox jumps over the lazy dog ";
    }
    text.resize(length);
    return text;
}

// A store on the simulated desktop, its files (when kept) in a scratch folder.
struct HistoryOnDesktop : SimClipboardHistoryEnvironment {
    explicit HistoryOnDesktop(bool keepFiles)
        : store({
              .settings = settings,
              .excludedBundleIDs = [] { return std::set<std::string>{}; },
              .capture = {pasteboard, images, {texts, false}},
              .persistence =
                  keepFiles ? resolveHistoryLocations(folder.path() / "clipboard-history.json") : std::nullopt,
              .deliverPaste = [](auto&&...) {},
              .beep = [] {},
              .shouldSkipContext = [] { return false; },
              .frontmostBundleID = [] { return std::optional<std::string>("com.example.editor"); },
              .clock = time.clock(),
              .scheduler = time.scheduler(),
              .mainQueue = time.mainQueue(),
              .activations = activations,
          }) {}

    void fill(int count, std::size_t length) {
        for (int number = 0; number < count; ++number) {
            desktop.pasteboard.copyText(textNumbered(number, length));
            store.captureCurrentPasteboard(std::nullopt);
        }
    }

    TemporaryFolder folder;
    FullHistorySettings settings;
    ClipboardHistoryStore store;
};

// What the main thread does for a new 1 MB text copy: build the entry (fingerprint, title, character count),
// merge, prune, publish and take the save's snapshot. The history holds as many such copies as its byte
// budget allows, so the snapshot is as large as it gets.
void captureOfOneMegabyteText(benchmark::State& state) {
    HistoryOnDesktop history(false);
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        history.desktop.pasteboard.copyText(textNumbered(++number, 1'000'000));
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.store.captureCurrentPasteboard(std::nullopt));
    }
}
BENCHMARK(captureOfOneMegabyteText)->Unit(benchmark::kMillisecond);

// Pinning an entry of a full history of long texts: prune, sort, publish and the save's snapshot, on the
// main thread.
void pinInFullHistory(benchmark::State& state) {
    HistoryOnDesktop history(false);
    history.fill(kFullHistory, kLongText);
    const Uuid id = history.store.items().back().id;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.store.togglePin(id));
    }
}
BENCHMARK(pinInFullHistory)->Unit(benchmark::kMillisecond);

// One save of a full history of long texts, written to disk by the writer: every payload file, the history
// file, and the look for orphaned payload files.
void saveOfFullHistory(benchmark::State& state) {
    HistoryOnDesktop history(true);
    history.fill(kFullHistory, kLongText);
    history.store.waitForPendingSaves();
    const Uuid id = history.store.items().back().id;
    for (auto _ : state) {
        history.store.togglePin(id);
        history.store.waitForPendingSaves();
    }
}
BENCHMARK(saveOfFullHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
