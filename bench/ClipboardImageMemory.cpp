// How much memory copying one large image costs the clipboard history: the process's peak and what it keeps
// afterwards, each over its idle size once text recognition is loaded. The image (7000 by 7000 pixels of flat
// colour with lines of text, a few hundred kilobytes as PNG or TIFF) is made here rather than kept as a file.
//
//   clipboard_image_memory png|tiff
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/ImageFixtures.hpp"
#include "Clipboard/SimClipboardHistoryEnvironment.hpp"
#include "Clipboard/TesseractClipboardTextRecognizer.hpp"
#include "SimClipboardHistoryStore.hpp"

#include <leptonica/allheaders.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace orv;

constexpr std::int32_t kSide = 7000;

struct NeverEnding final : ClipboardHistorySettingsProviding {
    bool clipboardHistoryEnabled() const override { return true; }
    std::int64_t clipboardHistoryRetentionDays() const override { return 30; }
    std::int64_t clipboardHistoryMaxItems() const override { return 50; }
    Hotkey systemPasteHotkey() const override { return {Hotkey::kVKey, Hotkey::kCommand}; }
};

PasteboardData largeImageWithText(int format) {
    Pix* pix = pixCreate(kSide, kSide, 32);
    pixSetAllArbitrary(pix, 0xF4F1E800);
    L_BMF* font = bmfCreate(nullptr, 20);
    for (std::int32_t line = 0; line < 60; ++line) {
        const std::string text = "Invoice " + std::to_string(line) + " paid in full on the fourteenth of December";
        pixSetTextline(pix, font, text.c_str(), 0x20202000, 200 + (line % 7) * 800, 100 + line * 113, nullptr, nullptr);
    }
    bmfDestroy(&font);
    return testing::encodedImage(pix, format);
}

// In megabytes, from /proc/self/status.
double statusFigure(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    throw std::runtime_error("no " + key + " in /proc/self/status");
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct History : SimClipboardHistoryEnvironment {
    History()
        : recognizer(time.mainQueue()),
          store(simStoreDependencies(*this, settings, decoder, std::nullopt, &recognizer)) {}

    // Until its preview and its text are in, or it turned out to hold no readable image.
    const ClipboardHistoryItem& copyAndWait(const char* type, const PasteboardData& image) {
        ++desktop.pasteboard.changeCount;
        desktop.pasteboard.items = {{{type, image}}};
        store.captureCurrentPasteboard(std::nullopt);
        // A large copy is made into its entry away from the main thread, and listed, first, once it is.
        store.waitForBackgroundWork();
        time.settle();
        const Uuid id = store.items().front().id;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (std::chrono::steady_clock::now() < deadline) {
            store.waitForBackgroundWork();
            time.settle();
            const auto entry = std::ranges::find(store.items(), id, &ClipboardHistoryItem::id);
            if (!store.isRecognizing(id) && (entry->imagePreviewData || entry->kind != ClipboardHistoryKind::image)) {
                return *entry;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("the image was not processed within five minutes");
    }

    NeverEnding settings;
    DecodedClipboardImages decoder;
    TesseractClipboardTextRecognizer recognizer;
    ClipboardHistoryStore store;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string format = argc > 1 ? argv[1] : "png";
    const bool tiff = format == "tiff";
    const PasteboardData image = largeImageWithText(tiff ? IFF_TIFF_ZIP : IFF_PNG);
    const char* type = tiff ? "public.tiff" : "public.png";

    History history;
    // Loads the recognition data, which stays for the life of the process.
    history.copyAndWait("public.png", testing::fixtureFile("english-and-russian-lines.png"));
    const double idle = statusFigure("VmRSS");
    resetPeak();
    const auto started = std::chrono::steady_clock::now();
    const ClipboardHistoryItem& entry = history.copyAndWait(type, image);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double peak = statusFigure("VmHWM");
    const double after = statusFigure("VmRSS");
    std::printf("%s %dx%d, %zu bytes: %s, %zu characters of text, %.1f s\n", format.c_str(), kSide, kSide, image.size(),
                entry.subtitle.c_str(), entry.ocrText ? entry.ocrText->size() : 0, seconds);
    std::printf("idle %.0f MB, peak %.0f MB (+%.0f), after %.0f MB (+%.0f)\n", idle, peak, peak - idle, after,
                after - idle);
    return 0;
}
