#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"

#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace orv {

PanelSymbolButton::PanelSymbolButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(std::move(look)) {
    setFixedSize(look_.side, look_.side);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PanelSymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, look_.side, look_.side);
    if (look_.tile) {
        paintSurface(painter, box, look_.radius, *look_.tile, OVColor::lineStrong);
    }
    const QImage symbol = symbolImage(look_.symbol, look_.points, qColor(look_.color), devicePixelRatioF());
    const double offset = (look_.side - look_.points) / 2.0;
    painter.drawImage(QPointF(offset, offset), symbol);
}

PanelElidedText::PanelElidedText(const QString& text, const QFont& font, const KitColor& color, int maxLines,
                                 QWidget* parent)
    : QWidget(parent), text_(text), color_(color), maxLines_(maxLines) {
    setFont(font);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setHeightForWidth(maxLines_ > 1);
    setSizePolicy(policy);
}

QSize PanelElidedText::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Laid out once, the height is what the text needs at the width it got.
    const int height =
        maxLines_ > 1 && width() > 0 ? heightForWidth(width()) : static_cast<int>(std::ceil(metrics.height()));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))), height};
}

QSize PanelElidedText::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void PanelElidedText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (maxLines_ > 1 && heightForWidth(event->size().width()) != heightForWidth(event->oldSize().width())) {
        updateGeometry();
    }
}

int PanelElidedText::heightForWidth(int width) const {
    const auto lines = static_cast<int>(std::max<qsizetype>(1, shownLines(width).size()));
    return lines * static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
}

QStringList PanelElidedText::shownLines(int width) const {
    const QFontMetrics metrics(font());
    QString rest = text_;
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList lines;
    while (!rest.isEmpty() && lines.size() + 1 < maxLines_ && metrics.horizontalAdvance(rest) > width) {
        // Break after the last space that fits, else wherever the line is full.
        int fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) {
            ++fits;
        }
        const qsizetype space = rest.left(fits + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype cut = space > 0 ? space : fits;
        lines.append(rest.left(cut));
        rest = rest.mid(cut).trimmed();
    }
    lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
    return lines;
}

void PanelElidedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(qColor(color_));
    const QStringList lines = shownLines(width());
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
    const bool centred = lines.size() == 1 && height() < 2 * lineHeight;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRect line = centred ? rect() : QRect(0, static_cast<int>(index) * lineHeight, width(), lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[index]);
    }
}

}  // namespace orv
