#include "ClipboardHistoryAtStart.hpp"
#include "EditorStoreDependencies.hpp"

#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Clipboard/HistoryItemCapture.hpp"
#include "Clipboard/ClipboardHistoryLimits.hpp"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace orv {
namespace {

constexpr int kItems = 200;
constexpr std::size_t kTextBytes = 32'600'000;
constexpr TimeInterval kBetweenCopies = 600;

std::string repeated(std::string_view phrase, std::size_t length) {
    std::string text;
    text.reserve(length + phrase.size());
    while (text.size() < length) {
        text += phrase;
    }
    return text;
}

// A screenshot as the desktop puts it on the pasteboard: a PNG of 1280 by 800 pixels with a few lines on it.
PasteboardData screenshot(int number) {
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((number * 37) % 360, 30, 245));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    for (int line = 0; line < 12; ++line) {
        painter.drawText(60, 80 + line * 56, QString("Quarterly report, region %1, month %2").arg(number).arg(line + 1));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The text of copy `number`: snippets, Russian paragraphs, code and screenshots' text, and logs, which take
// the rest of the text budget.
std::string copiedText(int number, std::size_t logBytes) {
    const std::string tag = " #" + std::to_string(number);
    switch (number % 5) {
        case 0: return "Meeting moved to Thursday 15:00" + tag;
        case 1: return repeated("Съешь же ещё этих мягких французских булок, да выпей чаю. ", 20'000) + tag;
        case 2: return repeated("for (const auto& item : items) { total += item.byteCount; }\n", 30'000) + tag;
        // Every fourth picture holds no text that recognition could read.
        case 3: return number % 20 == 3 ? "" : repeated("Quarterly report revenue by region and month ", 2'000) + tag;
        default:
            return repeated("2026-12-13 14:02:11 INFO request served in 12 ms status=200 path=/api/orders\n",
                            logBytes) +
                   tag;
    }
}

std::size_t logBytesPerCopy() {
    std::size_t others = 0;
    int logs = 0;
    for (int number = 0; number < kItems; ++number) {
        if (number % 5 == 4) {
            ++logs;
        } else {
            others += copiedText(number, 0).size();
        }
    }
    return (kTextBytes - others) / static_cast<std::size_t>(logs);
}

}  // namespace

FullClipboardHistoryFiles::FullClipboardHistoryFiles()
    : persistence_(*resolveHistoryLocations(folder_.path() / "clipboard-history.json")) {
    SimPasteboardState state;
    const SimPasteboard pasteboard{state};
    const DecodedClipboardImages images;
    const InMemoryUserDefaults defaults;
    const LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    const HistoryCapture capture{pasteboard, images, {texts, false}};
    const Date now = SystemClock().now();
    const std::size_t logBytes = logBytesPerCopy();

    std::vector<ClipboardHistoryItem> items;
    ClipboardHistoryPayloads payloads;
    for (int number = 0; number < kItems; ++number) {
        const std::string text = copiedText(number, logBytes);
        const bool isScreenshot = number % 5 == 3;
        if (isScreenshot) {
            ++state.changeCount;
            state.items = {{{"public.png", screenshot(number)}}};
        } else {
            state.copyText(text);
        }
        const Date copiedAt{now.timeIntervalSinceReferenceDate - kBetweenCopies * (number + 1)};
        std::optional<ClipboardHistoryItem> item = makeHistoryItem(capture, "com.example.editor", copiedAt,
                                                                   kHistoryCopySizeLimit);
        if (!item) {
            throw std::runtime_error("a copy of the history could not be recorded");
        }
        if (isScreenshot) {
            if (std::optional<PasteboardData> preview =
                    images.prepareImage(item->pasteboardItems, {.preview = true}).preview) {
                const std::vector<ClipboardHistoryStoredPasteboardItem> payload = item->pasteboardItems;
                item = withPreview(std::move(*item), std::move(*preview), payload, capture);
            }
            if (!text.empty()) {
                item->ocrText = text;
            }
        }
        item->isPinned = number % 10 == 2;
        payloads[item->payloadID] = std::exchange(item->pasteboardItems, {});
        if (number == 0) {
            lastCopiedText_ = text;
        }
        items.push_back(std::move(*item));
    }
    // The program applies its limits at every copy, so its files never hold more than they allow: the oldest
    // copies went as the newest came.
    items = clipboardHistoryLimits::prunedItems(std::move(items), FullClipboardHistorySettings(), now);
    clipboardHistoryLimits::sortForDisplay(items);
    std::erase_if(payloads, [&items](const auto& payload) {
        return std::ranges::find(items, payload.first, &ClipboardHistoryItem::payloadID) == items.end();
    });
    itemCount_ = items.size();
    for (const ClipboardHistoryItem& item : items) {
        textBytes_ += item.plainText.value_or("").size() + item.ocrText.value_or("").size();
    }
    ClipboardHistorySnapshot snapshot;
    for (ClipboardHistoryItem& item : items) {
        snapshot.push_back(std::make_shared<const ClipboardHistoryItem>(std::move(item)));
    }
    if (!ClipboardHistoryFiles(persistence_).writeArchives(snapshot, payloads)) {
        throw std::runtime_error("the history files could not be written");
    }
}

ClipboardHistoryAtStart::ClipboardHistoryAtStart(const FullClipboardHistoryFiles& files, MainQueue& mainQueue,
                                                 Scheduler& scheduler)
    : activations_(desktop_.applications, mainQueue),
      store_(editorStoreDependencies(settings_, {pasteboard_, images_, {texts_, false}}, files.persistence(),
                                     &recognizer_, {clock_, scheduler, mainQueue, activations_})) {
    // The last copy is still on the pasteboard, and already in the history.
    desktop_.pasteboard.copyText(files.lastCopiedText());
    store_.syncChangeCount();
    store_.scheduleMissingTextRecognition();
    store_.start();
}

void ClipboardHistoryAtStart::copy(const std::string& text) {
    desktop_.pasteboard.copyText(text);
    store_.captureIfPasteboardChanged(std::nullopt);
}

}  // namespace orv
