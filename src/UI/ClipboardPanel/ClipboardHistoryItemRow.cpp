#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Support/AppNames.hpp"
#include "UI/ClipboardPanel/ClipboardItemText.hpp"
#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"
#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <functional>

namespace orv {
namespace {

constexpr int kPaddingX = 10;
constexpr int kPaddingY = 8;
constexpr int kSpacing = 10;
constexpr int kThumbnailSide = 42;
constexpr int kButtonSide = 26;
constexpr int kTitleGap = 4;
constexpr int kDetailSpacing = 6;
constexpr double kSymbolPoints = 15;
// The text column starts after the thumbnail and ends before the two buttons.
constexpr int kColumnInset = kPaddingX + kThumbnailSide + kSpacing;
constexpr int kColumnOutset = kSpacing + kButtonSide + kSpacing + kButtonSide + kPaddingX;

const QFont& titleFont() {
    static const QFont font = kitFont(12.5, KitWeight::medium);
    return font;
}

const QFont& detailFont() {
    static const QFont font = kitFont(11, KitWeight::regular);
    return font;
}

int lineHeight(const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
}

int detailHeight() {
    return static_cast<int>(std::ceil(QFontMetricsF(detailFont()).height()));
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Fills the format's one "%@".
QString filled(const LocalizedBundle& texts, std::string_view format, const std::string& argument) {
    return kitText(texts, format).replace(QStringLiteral("%@"), fromUtf8(argument));
}

struct KindSymbol {
    const char* name;
    KitColor color;
};

KindSymbol kindSymbol(ClipboardHistoryKind kind) {
    switch (kind) {
        case ClipboardHistoryKind::text: return {"text.alignleft", OVColor::blue};
        case ClipboardHistoryKind::image: return {"photo", OVColor::green};
        case ClipboardHistoryKind::file: return {"doc", OVColor::ink3};
        case ClipboardHistoryKind::other: break;
    }
    return {"square.stack.3d.up", OVColor::ink3};
}

int columnWidth(int rowWidth) {
    return std::max(0, rowWidth - kColumnInset - kColumnOutset);
}

// The item's picture: its preview when it is an image that decodes, else the symbol of its kind.
void paintThumbnail(QPainter& painter, const QPointF& at, const QImage& preview, ClipboardHistoryKind kind,
                    double devicePixelRatio) {
    const QRectF box(at, QSizeF(kThumbnailSide, kThumbnailSide));
    const QPainterPath shape = continuousRoundedRect(box, 5);
    painter.fillPath(shape, qColor(OVColor::paperSunken));
    painter.save();
    painter.setClipPath(shape);
    if (!preview.isNull()) {
        // Fills the tile, keeping the aspect ratio; the overflow is cut by the shape.
        const QSizeF scaled = preview.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), preview);
    } else {
        const KindSymbol symbol = kindSymbol(kind);
        paintPanelSymbol(painter, box.toRect(), symbol.name, kSymbolPoints, symbol.color, devicePixelRatio);
    }
    painter.restore();
    paintSurface(painter, box, 5, kClearColor, OVColor::line);
}

// Draws a line already cut to the box's width.
void paintLine(QPainter& painter, const QRect& box, const LaidOutTextLine& line, const QFont& font,
               const KitColor& color) {
    painter.setFont(font);
    painter.setPen(qColor(color));
    line.draw(painter, box);
}

std::size_t textDigest(const std::string& text) {
    return std::hash<std::string>{}(text);
}

}  // namespace

ClipboardHistoryItemRow::ClipboardHistoryItemRow(const ClipboardHistoryItem& item, const LocalizedBundle& texts)
    : item_(item), texts_(texts) {}

int ClipboardHistoryItemRow::height(int width) const {
    const int lines = wrappedLineCount(title(), titleFont(), columnWidth(width), 2);
    const int column = lines * lineHeight(titleFont()) + kTitleGap + detailHeight();
    return std::max(kThumbnailSide, column) + 2 * kPaddingY;
}

QRect ClipboardHistoryItemRow::pinButton(const QRect& row) {
    const int inner = row.height() - 2 * kPaddingY;
    return {row.right() + 1 - kPaddingX - kButtonSide - kSpacing - kButtonSide, row.y() + kPaddingY + (inner - kButtonSide) / 2,
            kButtonSide, kButtonSide};
}

QRect ClipboardHistoryItemRow::removeButton(const QRect& row) {
    return pinButton(row).translated(kButtonSide + kSpacing, 0);
}

ClipboardHistoryItemRow::Part ClipboardHistoryItemRow::partAt(const QRect& row, const QPoint& point) {
    if (pinButton(row).contains(point)) {
        return Part::pin;
    }
    if (removeButton(row).contains(point)) {
        return Part::remove;
    }
    const QRect use(row.x() + kPaddingX, row.y() + kPaddingY, row.width() - kPaddingX - kColumnOutset,
                    row.height() - 2 * kPaddingY);
    return use.contains(point) ? Part::use : Part::none;
}

ClipboardRowTexts ClipboardHistoryItemRow::texts(int rowWidth) const {
    const int width = columnWidth(rowWidth);
    ClipboardRowTexts texts;
    const QFontMetrics titleMetrics(titleFont());
    for (const QString& line : wrappedLines(title(), titleFont(), width, 2)) {
        texts.titleLines.emplace_back(elidedToWidth(titleMetrics, line, width));
    }

    // The kind and the separators keep their width; the subtitle, or the recognised text after it, takes the rest.
    const bool showsRecognizedText = item_.kind == ClipboardHistoryKind::image && item_.ocrText && !item_.ocrText->empty();
    std::vector<std::pair<QString, bool>> parts = {{kindName(), false},
                                                   {QStringLiteral("·"), false},
                                                   {fromUtf8(item_.subtitle), !showsRecognizedText}};
    if (showsRecognizedText) {
        parts.emplace_back(QStringLiteral("·"), false);
        parts.emplace_back(fromUtf8(*item_.ocrText), true);
    }
    const QFontMetricsF metrics(detailFont());
    int fixed = kDetailSpacing * static_cast<int>(parts.size() - 1);
    for (const auto& [text, stretches] : parts) {
        fixed += stretches ? 0 : static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    }
    const QFontMetrics detailMetrics(detailFont());
    int left = 0;
    for (const auto& [text, stretches] : parts) {
        const int partWidth =
            stretches ? std::max(0, width - fixed) : static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
        texts.details.push_back({LaidOutTextLine(elidedToWidth(detailMetrics, text, partWidth)), left, partWidth});
        left += partWidth + kDetailSpacing;
    }
    return texts;
}

std::size_t ClipboardHistoryItemRow::textsSource() const {
    std::size_t digest = textDigest(item_.title);
    const auto mix = [&digest](std::size_t part) { digest ^= part + 0x9e3779b97f4a7c15U + (digest << 6) + (digest >> 2); };
    mix(qHash(kindName()));
    mix(textDigest(item_.subtitle));
    mix(item_.ocrText ? textDigest(*item_.ocrText) : 0);
    return digest;
}

ClipboardRowLook ClipboardHistoryItemRow::look(std::size_t textsSource, bool selected) const {
    return {.id = item_.id,
            .texts = textsSource,
            .payloadID = item_.payloadID,
            .previewBytes = item_.imagePreviewData ? item_.imagePreviewData->size() : 0,
            .kind = item_.kind,
            .pinned = item_.isPinned,
            .selected = selected};
}

void ClipboardHistoryItemRow::paint(QPainter& painter, const QRect& row, bool selected, const ClipboardRowTexts& texts,
                                    ClipboardPreviewCache& previews, double devicePixelRatio) const {
    painter.save();
    // Nothing the row draws reaches past it, its border's antialiasing included.
    painter.setClipRect(row, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(row);
    painter.fillPath(continuousRoundedRect(box, 6), qColor(selected ? OVColor::accentSoft : OVColor::card));
    const double border = selected ? 1.0 : 0.5;
    painter.setPen(QPen(qColor(selected ? OVColor::accent : OVColor::lineStrong), border));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2), 6));

    const int inner = row.height() - 2 * kPaddingY;
    const int top = row.y() + kPaddingY;
    paintThumbnail(painter, QPointF(row.x() + kPaddingX, top + (inner - kThumbnailSide) / 2),
                   previews.preview(item_, kThumbnailSide, devicePixelRatio), item_.kind, devicePixelRatio);

    const int width = columnWidth(row.width());
    const int titleLine = lineHeight(titleFont());
    const int column = static_cast<int>(texts.titleLines.size()) * titleLine + kTitleGap + detailHeight();
    const int x = row.x() + kColumnInset;
    int y = top + (inner - column) / 2;
    for (const LaidOutTextLine& line : texts.titleLines) {
        paintLine(painter, QRect(x, y, width, titleLine), line, titleFont(), OVColor::ink);
        y += titleLine;
    }
    y += kTitleGap;
    for (const ClipboardRowTexts::Part& part : texts.details) {
        paintLine(painter, QRect(x + part.left, y, part.width, detailHeight()), part.text, detailFont(), OVColor::ink3);
    }

    paintPanelSymbol(painter, pinButton(row), item_.isPinned ? "pin.fill" : "pin", 11,
                     item_.isPinned ? OVColor::amber : OVColor::ink4, devicePixelRatio);
    paintPanelSymbol(painter, removeButton(row), "trash", 11, OVColor::ink4, devicePixelRatio);
    painter.restore();
}

QString ClipboardHistoryItemRow::kindName() const {
    return kitText(texts_, ClipboardItemText::kindName(item_.kind));
}

QString ClipboardHistoryItemRow::title() const {
    return fromUtf8(item_.title);
}

QString ClipboardHistoryItemRow::summary() const {
    return fromUtf8(ClipboardItemText::accessibilitySummary(item_, texts_));
}

QString ClipboardHistoryItemRow::hint() const {
    return kitText(texts_, "Paste from clipboard");
}

QString ClipboardHistoryItemRow::pinLabel() const {
    return filled(texts_, item_.isPinned ? "Unpin clipboard item %@" : "Pin clipboard item %@",
                  ClipboardItemText::accessibilitySummary(item_, texts_));
}

QString ClipboardHistoryItemRow::removeLabel() const {
    return filled(texts_, "Remove clipboard item %@", ClipboardItemText::accessibilitySummary(item_, texts_));
}

QString ClipboardHistoryItemRow::pinToolTip() const {
    return kitText(texts_, item_.isPinned ? "Unpin" : "Pin");
}

QString ClipboardHistoryItemRow::removeToolTip() const {
    return kitText(texts_, "Remove");
}

QString ClipboardHistoryItemRow::excludeTitle() const {
    return item_.sourceBundleID ? filled(texts_, "Don't save from %@", shortAppName(*item_.sourceBundleID)) : QString();
}

}  // namespace orv
