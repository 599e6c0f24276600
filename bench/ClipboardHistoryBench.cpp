#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/ImageFixtures.hpp"
#include "Clipboard/SimClipboardHistoryEnvironment.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "SimClipboardHistoryStore.hpp"

#include <benchmark/benchmark.h>
#include <leptonica/allheaders.h>

#include <stdexcept>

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

// A photo-sized colour image in the format (IFF_JFIF_JPEG, IFF_TIFF_ZIP, ...): smooth gradients, which
// compress about as well as a photo and decode pixel by pixel all the same.
PasteboardData photoSizedImage(std::int32_t width, std::int32_t height, int format) {
    Pix* pix = pixCreate(width, height, 32);
    l_uint32* pixels = pixGetData(pix);
    const l_int32 wordsPerLine = pixGetWpl(pix);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            composeRGBPixel(x * 255 / width, y * 255 / height, 128, pixels + y * wordsPerLine + x);
        }
    }
    return testing::encodedImage(pix, format);
}

// A store on the simulated desktop, its files (when kept) in a scratch folder; images are the fake ones
// unless others are given.
struct HistoryOnDesktop : SimClipboardHistoryEnvironment {
    explicit HistoryOnDesktop(bool keepFiles, const ClipboardImages* decoder = nullptr)
        : store(simStoreDependencies(
              *this, settings, decoder != nullptr ? *decoder : images,
              keepFiles ? resolveHistoryLocations(folder.path() / "clipboard-history.json") : std::nullopt)) {}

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

// What the main thread does for a new copy of a large image, as a camera or a scanner makes them: build the
// entry, merge, prune, publish, take the save's snapshot and hand the preview over to be made elsewhere. Each
// copy differs from the last by a note beside the image, so that each is a new entry; the previews are waited
// for between copies, outside the measured time.
void captureOfLargeImage(benchmark::State& state, std::int32_t width, std::int32_t height, int format,
                         const char* type) {
    const DecodedClipboardImages decoder;
    HistoryOnDesktop history(false, &decoder);
    const PasteboardData image = photoSizedImage(width, height, format);
    state.counters["imageBytes"] = double(image.size());
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        history.store.waitForBackgroundWork();
        const std::string note = "copy " + std::to_string(++number);
        ++history.desktop.pasteboard.changeCount;
        history.desktop.pasteboard.items = {{{type, image}, {"public.html", PasteboardData(note.begin(), note.end())}}};
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.store.captureCurrentPasteboard(std::nullopt));
    }
}
// A fixed count: the previews waited for between copies take far longer than the copies themselves.
BENCHMARK_CAPTURE(captureOfLargeImage, jpeg6000x4000, 6000, 4000, IFF_JFIF_JPEG, "public.jpeg")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(captureOfLargeImage, tiff7000x7000, 7000, 7000, IFF_TIFF_ZIP, "public.tiff")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
    history.store.waitForBackgroundWork();
    const Uuid id = history.store.items().back().id;
    for (auto _ : state) {
        history.store.togglePin(id);
        history.store.waitForBackgroundWork();
    }
}
BENCHMARK(saveOfFullHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
