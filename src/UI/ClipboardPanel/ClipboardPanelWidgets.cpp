#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"

#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace orv {
namespace {

// Characters an elided text keeps from the part it drops, so that what is left is ordered as before.
bool isDirectionControl(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

PanelSymbolButton::PanelSymbolButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(std::move(look)) {
    setFixedSize(look_.side, look_.side);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PanelSymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box(0, 0, look_.side, look_.side);
    if (look_.tile) {
        paintSurface(painter, QRectF(box), look_.radius, *look_.tile, OVColor::lineStrong);
    }
    paintPanelSymbol(painter, box, look_.symbol, look_.points, look_.color, devicePixelRatioF());
}

void paintPanelSymbol(QPainter& painter, const QRect& box, const std::string& symbol, double points,
                      const KitColor& color, double devicePixelRatio) {
    // The panel draws a handful of symbols over and over: each is rendered once per size and colour.
    using Key = std::tuple<std::string, double, QRgb, double>;
    static std::map<Key, QImage> rendered;
    const QColor shade = qColor(color);
    const Key key{symbol, points, shade.rgba(), devicePixelRatio};
    auto found = rendered.find(key);
    if (found == rendered.end()) {
        found = rendered.emplace(key, symbolImage(symbol, points, shade, devicePixelRatio)).first;
    }
    const double offset = (box.width() - points) / 2.0;
    painter.drawImage(QPointF(box.x() + offset, box.y() + offset), found->second);
}

int wrappedLineCount(const QString& text, const QFont& font, int width, int maxLines) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Every line but the last is full, so only a text wider than one line needs the breaking.
    if (flat.isEmpty() || maxLines <= 1 || QFontMetrics(font).horizontalAdvance(flat) <= width) {
        return 1;
    }
    // Only the last line takes what is left, elided: a text too wide for one line fills both of two, wherever
    // it breaks. Finding the break measures the text a dozen times, too slow for every row of a full history.
    if (maxLines == 2) {
        return 2;
    }
    return static_cast<int>(wrappedLines(text, font, width, maxLines).size());
}

QString elidedToWidth(const QFontMetrics& metrics, const QString& text, int width) {
    // Eliding shapes the whole text: a recognised page of text is tens of thousands of characters, of which a row
    // shows a few dozen. A start wide enough that its cut falls well inside it is cut just where the whole text
    // would be, unless what follows holds a direction control, which the cut text keeps, or a shorter variant.
    const qsizetype start = std::max(64, 2 * width);
    if (text.size() > 2 * start) {
        const QString begun = text.first(start);
        const QString cut = metrics.elidedText(begun, Qt::ElideRight, width);
        const QStringView rest = QStringView(text).sliced(start);
        if (cut.size() <= start / 2 && !text.contains(QChar(0x9C)) &&
            std::ranges::none_of(rest, isDirectionControl)) {
            return cut;
        }
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines) {
    const QFontMetrics metrics(font);
    QString rest = text;
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList lines;
    while (!rest.isEmpty() && lines.size() + 1 < maxLines && metrics.horizontalAdvance(rest) > width) {
        // Break after the last space that fits, else wherever the line is full. A longer start is never
        // narrower, so the longest start that fits is found by halving.
        qsizetype fits = 1;
        qsizetype tooLong = rest.size() + 1;
        while (tooLong - fits > 1) {
            const qsizetype middle = fits + (tooLong - fits) / 2;
            (metrics.horizontalAdvance(rest.left(middle)) <= width ? fits : tooLong) = middle;
        }
        const qsizetype space = rest.left(fits + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype cut = space > 0 ? space : fits;
        lines.append(rest.left(cut));
        rest = rest.mid(cut).trimmed();
    }
    lines.append(elidedToWidth(metrics, rest, width));
    return lines;
}

}  // namespace orv
