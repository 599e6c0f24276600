#include "ClipboardSampleCopies.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace orv {
namespace {

PasteboardItem copied(std::string_view type, std::string_view bytes) {
    return {{std::string(type), PasteboardData(bytes.begin(), bytes.end())}};
}

}  // namespace

PasteboardItem copiedText(std::string_view text) {
    return copied(Pasteboard::kPlainTextType, text);
}

PasteboardItem copiedFile(std::string_view path) {
    return copied(pasteboardCapture::kFileUrlType, "file://" + std::string(path));
}

PasteboardItem copiedPicture() {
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
    return copied(pasteboardCapture::kPngType, std::string_view(bytes.constData(), bytes.size()));
}

PasteboardItem copiedDocument() {
    return copied(pasteboardCapture::kPdfType, "%PDF-1.7\n%%EOF\n");
}

void putOn(Pasteboard& pasteboard, const PasteboardItem& copy) {
    pasteboard.clearContents();
    pasteboard.writeItems({copy});
}

ClipboardHistoryItem CopyRecorder::record(const PasteboardItem& copy,
                                          const std::optional<std::string>& sourceBundleID) {
    putOn(pasteboard_, copy);
    return makeHistoryItem({pasteboard_, images_, texts_}, sourceBundleID, Date(), kHistoryCopySizeLimit).value();
}

}  // namespace orv
