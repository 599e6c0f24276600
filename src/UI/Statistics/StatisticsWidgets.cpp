#include "UI/Statistics/StatisticsWidgets.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Statistics/StatisticsMotion.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orv {

SymbolTile::SymbolTile(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
    setFixedSize(look_.side, look_.side);
}

void SymbolTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (look_.tile) {
        painter.fillPath(continuousRoundedRect(QRectF(rect()), look_.radius), qColor(*look_.tile));
    }
    const double offset = (look_.side - look_.points) / 2.0;
    painter.drawImage(QRectF(offset, offset, look_.points, look_.points),
                      symbolImage(look_.symbol, look_.points, qColor(look_.color), devicePixelRatioF()));
}

WrappedText::WrappedText(const QString& text, const QFont& font, const KitColor& color, int maxLines, QWidget* parent)
    : QWidget(parent), text_(text), font_(font), color_(color), maxLines_(maxLines) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text_);
}

std::vector<QString> WrappedText::linesFor(double width) const {
    std::vector<QString> lines;
    QTextLayout layout(text_, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        if (maxLines_ > 0 && static_cast<int>(lines.size()) == maxLines_ - 1) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = text_.mid(line.textStart());
            lines.push_back(QFontMetricsF(font_).elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        lines.push_back(text_.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int WrappedText::heightForWidth(int width) const {
    const auto lines = static_cast<double>(std::max<std::size_t>(1, linesFor(width).size()));
    return static_cast<int>(std::ceil(lines * QFontMetricsF(font_).lineSpacing()));
}

QSize WrappedText::sizeHint() const {
    const int natural = static_cast<int>(std::ceil(QFontMetricsF(font_).horizontalAdvance(text_))) + 1;
    return {natural, heightForWidth(natural)};
}

QSize WrappedText::minimumSizeHint() const {
    return {1, heightForWidth(1)};
}

void WrappedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(qColor(color_));
    const QFontMetricsF metrics(font_);
    double y = metrics.ascent();
    for (const QString& line : linesFor(width())) {
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
}

AdaptiveColumns::AdaptiveColumns(std::vector<QWidget*> items, Geometry geometry, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), geometry_(geometry) {
    for (QWidget* item : items_) {
        item->setParent(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::pair<int, int> AdaptiveColumns::columnsFor(int width, const Geometry& geometry) {
    const int columns = std::max(1, (width + geometry.spacing) / (geometry.minimum + geometry.spacing));
    const int columnWidth = std::min(geometry.maximum, (width - geometry.spacing * (columns - 1)) / columns);
    return {columns, std::max(1, columnWidth)};
}

int AdaptiveColumns::arrange(int width, bool place) const {
    const auto [columns, columnWidth] = columnsFor(width, geometry_);
    int top = 0;
    for (std::size_t first = 0; first < items_.size(); first += static_cast<std::size_t>(columns)) {
        int rowHeight = 0;
        for (int column = 0; column < columns && first + column < items_.size(); ++column) {
            QWidget* item = items_[first + column];
            const int height =
                item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height();
            if (place) {
                item->setGeometry(column * (columnWidth + geometry_.spacing), top, columnWidth, height);
            }
            rowHeight = std::max(rowHeight, height);
        }
        top += rowHeight + geometry_.rowSpacing;
    }
    return items_.empty() ? 0 : top - geometry_.rowSpacing;
}

int AdaptiveColumns::heightForWidth(int width) const {
    return arrange(width, false);
}

QSize AdaptiveColumns::sizeHint() const {
    const int width = 2 * geometry_.maximum + geometry_.spacing;
    return {width, heightForWidth(width)};
}

// Its height follows its width: a layout asks for that, so the one-column height is no minimum.
QSize AdaptiveColumns::minimumSizeHint() const {
    return {geometry_.minimum, 0};
}

void AdaptiveColumns::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

void playAppearTransition(QWidget* widget, int rise, int milliseconds) {
    const QMargins margins = widget->contentsMargins();
    auto* progress = new AppearProgress(widget, 0, milliseconds, [widget, margins, rise](double value) {
        if (value >= 1.0) {
            widget->setContentsMargins(margins);
            // Drawn without the effect once in place: it would only cost every later paint.
            widget->setGraphicsEffect(nullptr);
            return;
        }
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(widget);
            widget->setGraphicsEffect(effect);
        }
        effect->setOpacity(value);
        const int offset = static_cast<int>(std::lround(rise * (1.0 - value)));
        widget->setContentsMargins(margins.left(), margins.top() + offset, margins.right(), margins.bottom());
    });
    progress->play();
}

namespace {

class FilledShape : public QWidget {
public:
    FilledShape(const KitColor& color, double radius) : color_(color), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(rect()), radius_), qColor(color_));
    }

private:
    KitColor color_;
    double radius_;
};

}  // namespace

QLabel* captionLabel(const LocalizedBundle& texts, std::string_view english, double points, double tracking,
                     const KitColor& color) {
    return kitLabel(kitText(texts, english).toUpper(), kitFont(points, KitWeight::semibold, true, tracking), color);
}

QWidget* filledShape(const KitColor& color, int width, int height, double radius) {
    auto* shape = new FilledShape(color, radius);
    shape->setFixedSize(width, height);
    return shape;
}

QWidget* badgeRow(const std::vector<QWidget*>& badges) {
    auto* row = new QWidget;
    auto* layout = rowIn(row, 6);
    for (QWidget* badge : badges) {
        layout->addWidget(badge);
    }
    return row;
}

void paintTintedCard(QPainter& painter, const QRectF& bounds, const KitColor& tint, const KitColor& accent,
                     const KitColor& border) {
    constexpr double kTintedCardRadius = 7.0;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRoundedRect(bounds, kTintedCardRadius);
    QLinearGradient wash(bounds.topLeft(), bounds.bottomRight());
    wash.setColorAt(0, qColor(tint));
    wash.setColorAt(1, qColor(OVColor::card));
    painter.save();
    painter.setClipPath(shape);
    painter.fillPath(shape, wash);
    painter.fillRect(QRectF(bounds.left(), bounds.top(), 2, bounds.height()), qColor(accent));
    painter.restore();
    paintSurface(painter, bounds, kTintedCardRadius, kClearColor, border);
}

}  // namespace orv
