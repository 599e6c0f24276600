#include "UI/Kit/OVSegmented.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kInset = 2.0;
constexpr double kSegmentSpacing = 2.0;
constexpr double kTextPadding = 10.0;
constexpr double kMinSegmentHeight = 18.0;

QFont segmentFont() { return kitFont(11.5, KitWeight::medium); }

}  // namespace

SegmentedControl::SegmentedControl(std::vector<QString> labels, Selected selected, Choose choose, QWidget* parent)
    : QWidget(parent), labels_(std::move(labels)), selected_(std::move(selected)), choose_(std::move(choose)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QFontMetricsF metrics(segmentFont());
    for (const QString& label : labels_) {
        widths_.push_back(std::ceil(metrics.horizontalAdvance(label)) + 2 * kTextPadding);
    }
    segmentHeight_ = std::max(kMinSegmentHeight, std::ceil(metrics.height()) + 6.0);
}

QRectF SegmentedControl::segmentRect(std::size_t index) const {
    double x = kInset;
    for (std::size_t before = 0; before < index; ++before) {
        x += widths_[before] + kSegmentSpacing;
    }
    return {x, kInset, widths_[index], segmentHeight_};
}

QSize SegmentedControl::sizeHint() const {
    double width = 2 * kInset;
    for (double segment : widths_) {
        width += segment;
    }
    if (!widths_.empty()) {
        width += kSegmentSpacing * static_cast<double>(widths_.size() - 1);
    }
    // An empty control is just its well.
    const double height = 2 * kInset + (widths_.empty() ? 0.0 : segmentHeight_);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize SegmentedControl::minimumSizeHint() const { return sizeHint(); }

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, QRectF(rect()), 5, OVColor::paperSunken, OVColor::lineStrong);
    const std::optional<std::size_t> selected = selected_();
    painter.setFont(segmentFont());
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        const QRectF segment = segmentRect(index);
        const bool isSelected = selected == index;
        if (isSelected) {
            painter.fillPath(continuousRoundedRect(segment.translated(0, 1), 3), QColor(0, 0, 0, 15));
            paintSurface(painter, segment, 3, OVColor::card, OVColor::lineStrong);
        }
        painter.setPen(qColor(isSelected ? OVColor::ink : OVColor::ink3));
        painter.drawText(segment, Qt::AlignCenter, labels_[index]);
    }
}

std::optional<std::size_t> SegmentedControl::segmentAt(const QPointF& point) const {
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        if (segmentRect(index).contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const std::optional<std::size_t> index = segmentAt(event->position());
    // Choosing the segment already selected leaves the model alone.
    if (index && selected_() != index) {
        choose_(*index);
        update();
    }
}

}  // namespace orv
