#include "Clipboard/TesseractClipboardTextRecognizer.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Completion.hpp"
#include "Support/Log.hpp"
#include "Support/Unicode.hpp"

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {
namespace {

const Log& log() {
    static const Log instance(std::string(kBundleIdentifier), "clipboard");
    return instance;
}

// Tesseract asks this between words; a cancelled recognition stops at the next word.
bool isCancelled(void* flag, int /*words*/) {
    return static_cast<const std::atomic<bool>*>(flag)->load();
}

}  // namespace

class TesseractClipboardTextRecognizer::Engine {
public:
    explicit Engine(std::optional<std::filesystem::path> dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}
    ~Engine() { api_.End(); }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    std::optional<std::string> recognize(GreyImage image, std::atomic<bool>& cancelled) {
        if (image.width <= 0 || image.height <= 0 || image.pixels.size() < std::size_t(image.width) * image.height ||
            !load()) {
            return std::nullopt;
        }
        api_.SetImage(image.pixels.data(), image.width, image.height, 1, image.width);
        // Tesseract works on its own copy; this one would only double what a large image holds.
        image = {};
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &isCancelled;
        monitor.cancel_this = &cancelled;
        const bool performed = api_.Recognize(&monitor) == 0;
        std::optional<std::string> text = performed && !cancelled ? recognizedLines() : std::nullopt;
        api_.Clear();
        return text;
    }

private:
    bool load() {
        if (!loaded_) {
            // Tesseract splits its work over a team of threads that wait for one another. Recognition is
            // background work: on a busy machine a team's waits made it slower by orders of magnitude, so this
            // queue's thread runs it alone.
            omp_set_num_threads(1);
            omp_set_dynamic(1);
            const std::string directory = dataDirectory_ ? dataDirectory_->string() : std::string();
            // Tesseract prints its own complaints; the one that matters is logged below.
            api_.SetVariable("debug_file", "/dev/null");
            loaded_ = api_.Init(dataDirectory_ ? directory.c_str() : nullptr, std::string(kLanguages).c_str()) == 0;
            if (!*loaded_) {
                log().error("Text recognition is unavailable: neither Russian nor English data could be loaded");
            }
            api_.SetPageSegMode(tesseract::PSM_AUTO);
        }
        return *loaded_;
    }

    // Each line without surrounding white space, blank lines left out.
    std::optional<std::string> recognizedLines() {
        const std::unique_ptr<tesseract::ResultIterator> line(api_.GetIterator());
        if (!line) {
            return std::nullopt;
        }
        std::string text;
        do {
            const std::unique_ptr<char[]> lineText(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
            const std::string trimmed = lineText ? unicode::trimmed(lineText.get()) : std::string();
            if (!trimmed.empty()) {
                text += text.empty() ? "" : "\n";
                text += trimmed;
            }
        } while (line->Next(tesseract::RIL_TEXTLINE));
        if (text.empty()) {
            return std::nullopt;
        }
        return text;
    }

    std::optional<std::filesystem::path> dataDirectory_;
    tesseract::TessBaseAPI api_;
    std::optional<bool> loaded_;
};

TesseractClipboardTextRecognizer::TesseractClipboardTextRecognizer(MainQueue& mainQueue,
                                                                   std::optional<std::filesystem::path> dataDirectory)
    : mainQueue_(mainQueue),
      engine_(std::make_unique<Engine>(std::move(dataDirectory))),
      queue_(std::string(kQueueLabel), SerialQueue::Priority::utility) {}

TesseractClipboardTextRecognizer::~TesseractClipboardTextRecognizer() = default;

Task<std::optional<std::string>> TesseractClipboardTextRecognizer::recognize(GreyImage image) {
    const CancellationToken token = co_await currentCancellationToken();
    if (token.isCancelled()) {
        co_return std::nullopt;
    }
    // Shared by the task, its cancellation (on any thread) and the work on the queue.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const Subscription cancellation = token.onCancel([cancelled] { cancelled->store(true); });
    // Only the work holds the completion, so a task whose answer never comes is freed with the work.
    auto completion = std::make_shared<Completion<std::optional<std::string>>>();
    auto answer = completion->value();
    queue_.async([this, cancelled, image = std::move(image), completion = std::move(completion)]() mutable {
        std::optional<std::string> text;
        if (!*cancelled) {
            text = engine_->recognize(std::move(image), *cancelled);
        }
        // A cancelled image too is freed before the memory goes back.
        image = {};
        freedMemory_.returnFreedMemory([this, completion = std::move(completion), text = std::move(text)]() mutable {
            mainQueue_.async([completion = std::move(completion), text = std::move(text)]() mutable {
                completion->complete(std::move(text));
            });
        });
    });
    co_return co_await answer;
}

}  // namespace orv
