#include "UI/Statistics/DailyLinePlot.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Statistics/DailyChartRules.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kLineWidth = 1.6;
constexpr double kEndDotDiameter = 7.0;
constexpr double kNothingSavedLineAt = 0.78;

// Qt measures dashes in pen widths; the chart's are in points.
QPen dashedPen(const KitColor& colour, double width, double on, double off) {
    QPen pen(qColor(colour), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({on / width, off / width});
    return pen;
}

// The polyline cut after `share` of its length.
QPainterPath trimmedLine(const std::vector<Point>& points, double share) {
    QPainterPath path;
    if (points.empty()) {
        return path;
    }
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    }
    double left = total * std::clamp(share, 0.0, 1.0);
    path.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size() && left > 0.0; ++i) {
        const double length = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        const double part = length > 0.0 ? std::min(left / length, 1.0) : 1.0;
        path.lineTo(points[i - 1].x + (points[i].x - points[i - 1].x) * part,
                    points[i - 1].y + (points[i].y - points[i - 1].y) * part);
        left -= length;
    }
    return path;
}

}  // namespace

DailyLinePlot::DailyLinePlot(ImpactMetrics::Buckets buckets, Look look, int height, QWidget* parent)
    : QWidget(parent),
      buckets_(std::move(buckets)),
      look_(std::move(look)),
      drawIn_(this, look_.drawInDelayMilliseconds, look_.drawInMilliseconds, [this](double progress) {
          drawProgress_ = progress;
          update();
      }) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DailyLinePlot::setBuckets(ImpactMetrics::Buckets buckets) {
    buckets_ = std::move(buckets);
    update();
}

void DailyLinePlot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    drawIn_.play();
}

void DailyLinePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();

    painter.setPen(dashedPen(OVColor::line, 0.5, 2, 3));
    for (const double at : {0.25, 0.5, 0.75}) {
        painter.drawLine(QPointF(0, h * at), QPointF(w, h * at));
    }
    if (look_.showsNothing && look_.showsNothing(buckets_)) {
        painter.setPen(dashedPen(OVColor::lineStrong, 1.0, 3, 4));
        painter.drawLine(QPointF(0, h * kNothingSavedLineAt), QPointF(w, h * kNothingSavedLineAt));
        return;
    }

    const bool reduced = reducesMotion();
    const double progress = reduced ? 1.0 : drawProgress_;
    // The last day ends the line at the right edge; half of its dot would be cut off there.
    const std::vector<Point> points = look_.points(buckets_, w - kEndDotDiameter / 2, h);
    if (points.empty()) {
        return;
    }
    const QColor colour = qColor(look_.colour);

    QPainterPath area;
    area.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        area.lineTo(points[i].x, points[i].y);
    }
    area.lineTo(points.back().x, h);
    area.lineTo(points.front().x, h);
    area.closeSubpath();
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, qColor(look_.colour.opacity(look_.areaTopOpacity)));
    fill.setColorAt(1, qColor(look_.colour.opacity(0)));
    painter.setOpacity(std::clamp(progress, 0.0, 1.0));
    painter.fillPath(area, fill);
    painter.setOpacity(1.0);

    painter.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trimmedLine(points, progress));

    const bool dotShown = reduced || drawProgress_ > DailyChartRules::kEndDotThreshold;
    if (!dotShown) {
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(points.back().x, points.back().y), kEndDotDiameter / 2, kEndDotDiameter / 2);
}

}  // namespace orv
