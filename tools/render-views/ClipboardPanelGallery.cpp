#include "ClipboardPanelGallery.hpp"

#include "ClipboardSampleCopies.hpp"

#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"

namespace orv {
namespace {

Uuid sampleID(int number) {
    Uuid id;
    id.bytes[15] = static_cast<std::uint8_t>(number);
    return id;
}

}  // namespace

ClipboardPanelSamples::ClipboardPanelSamples(HistoryCaptureTexts texts) {
    CopyRecorder recorder(texts);
    ClipboardHistoryItem note = recorder.record(
        copiedText("Meeting moved to Thursday 15:00, room 4B — bring the printed agenda and the budget draft"),
        "com.example.notes");
    note.isPinned = true;
    ClipboardHistoryItem picture = recorder.record(copiedPicture(), std::nullopt);
    picture.ocrText = "Quarterly report";
    ClipboardHistoryItem file = recorder.record(copiedFile("/home/anna/Documents/budget-2027.ods"), std::nullopt);
    ClipboardHistoryItem link = recorder.record(copiedText("https://example.org/orders/2291"), std::nullopt);
    copies_ = {note, picture, file, link};
    for (std::size_t index = 0; index < copies_.size(); ++index) {
        copies_[index].id = sampleID(static_cast<int>(index) + 1);
    }
}

std::vector<GalleryEntry> clipboardPanelGallery(const LocalizedBundle& texts, ClipboardPanelSamples& samples) {
    const auto panel = [&texts, &samples](std::vector<ClipboardHistoryItem> items, std::string query) {
        return [&texts, &samples, items = std::move(items), query = std::move(query)] {
            samples.setItems(items);
            samples.selection.searchQuery.set(query);
            samples.selection.selectedID.set(items.empty() ? std::nullopt : std::optional(items[1].id));
            return static_cast<QWidget*>(
                new ClipboardHistoryPanelView(samples, samples.selection, samples.caches, texts, {}));
        };
    };
    const QSize size(600, 500);
    return {
        {"clipboard-panel", size, panel(samples.copies(), "")},
        {"clipboard-panel-empty", size, panel({}, "")},
        {"clipboard-panel-no-results", size, panel(samples.copies(), "invoice")},
    };
}

}  // namespace orv
