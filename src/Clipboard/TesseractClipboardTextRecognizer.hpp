#pragma once

#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "Support/FreedMemory.hpp"
#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Recognises English and Russian text with Tesseract, one image at a time in the order asked, on a queue of
// its own.
class TesseractClipboardTextRecognizer final : public ClipboardTextRecognizing {
public:
    static constexpr std::string_view kQueueLabel = "com.orvelandis.clipboard-image-ocr";
    // Russian first, then English; of the two, the engine loads those whose data is installed.
    static constexpr std::string_view kLanguages = "rus+eng";

    // Without a data directory, Tesseract looks in its own default place (or TESSDATA_PREFIX).
    explicit TesseractClipboardTextRecognizer(MainQueue& mainQueue,
                                              std::optional<std::filesystem::path> dataDirectory = std::nullopt);
    ~TesseractClipboardTextRecognizer() override;
    TesseractClipboardTextRecognizer(const TesseractClipboardTextRecognizer&) = delete;
    TesseractClipboardTextRecognizer& operator=(const TesseractClipboardTextRecognizer&) = delete;

    Task<std::optional<std::string>> recognize(GreyImage image) override;

private:
    class Engine;

    MainQueue& mainQueue_;
    // Used on the queue only. Loaded with the first image, since loading the language data takes a while.
    std::unique_ptr<Engine> engine_;
    // Made with the recognizer, on the main thread, so that its thread runs at the main thread's priority.
    FreedMemoryReturner freedMemory_;
    // Declared last, so that its work has finished before the engine goes.
    SerialQueue queue_;
};

}  // namespace orv
