#include "ClipboardPanelGallery.hpp"

#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace orv {
namespace {

Uuid sampleID(int number) {
    Uuid id;
    id.bytes[15] = static_cast<std::uint8_t>(number);
    return id;
}

// A small landscape: enough for the row's preview to show a decoded picture.
std::vector<std::uint8_t> previewPNG() {
    QImage image(128, 80, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, qColor(OVColor::blue));
    sky.setColorAt(1, qColor(OVColor::accentTint));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(qColor(OVColor::green));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(40, 110), 90, 55);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

std::vector<ClipboardHistoryItem> sampleItems() {
    ClipboardHistoryItem note;
    note.id = sampleID(1);
    note.kind = ClipboardHistoryKind::text;
    note.title = "Meeting moved to Thursday 15:00, room 4B — bring the printed agenda and the budget draft";
    note.subtitle = "92 characters";
    note.sourceBundleID = "com.example.notes";
    note.isPinned = true;

    ClipboardHistoryItem picture;
    picture.id = sampleID(2);
    picture.kind = ClipboardHistoryKind::image;
    picture.title = "Image";
    picture.subtitle = "PNG · 1280×800";
    picture.imagePreviewData = previewPNG();
    picture.ocrText = "Quarterly report";

    ClipboardHistoryItem file;
    file.id = sampleID(3);
    file.kind = ClipboardHistoryKind::file;
    file.title = "budget-2027.ods";
    file.subtitle = "/home/anna/Documents";

    ClipboardHistoryItem link;
    link.id = sampleID(4);
    link.kind = ClipboardHistoryKind::text;
    link.title = "https://example.org/orders/2291";
    link.subtitle = "31 characters";
    return {note, picture, file, link};
}

}  // namespace

std::vector<GalleryEntry> clipboardPanelGallery(const LocalizedBundle& texts, ClipboardPanelSamples& samples) {
    const auto panel = [&texts, &samples](std::vector<ClipboardHistoryItem> items, std::string query) {
        return [&texts, &samples, items = std::move(items), query = std::move(query)] {
            samples.setItems(items);
            samples.selection.searchQuery.set(query);
            samples.selection.selectedID.set(items.empty() ? std::nullopt : std::optional(items[1].id));
            return static_cast<QWidget*>(
                new ClipboardHistoryPanelView(samples, samples.selection, samples.previews, texts, {}));
        };
    };
    const QSize size(600, 500);
    return {
        {"clipboard-panel", size, panel(sampleItems(), "")},
        {"clipboard-panel-empty", size, panel({}, "")},
        {"clipboard-panel-no-results", size, panel(sampleItems(), "invoice")},
    };
}

}  // namespace orv
