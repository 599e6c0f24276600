#include "UI/Kit/OVSlider.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kTrackAreaHeight = 26.0;
constexpr double kTrackHeight = 4.0;
constexpr double kSpacing = 8.0;
constexpr double kMinLabelWidth = 34.0;
constexpr double kBarHeight = 8.0;
constexpr int kBarSections = 10;
// The bar's track: a warm grey darker than the sunken paper, so an empty bar still shows.
constexpr KitColor kBarTrack{0xE5, 0xDE, 0xC9};

// The kit's sans-serif has digits of one width, so the label does not jitter while dragging.
QFont labelFont() {
    return kitFont(11.5, KitWeight::medium);
}

}  // namespace

void paintSliderTrack(QPainter& painter, double fraction, double trackWidth, double knobSize, double top,
                      double height) {
    const double travel = trackWidth - knobSize;
    const double trackTop = top + (height - kTrackHeight) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.fillPath(continuousRoundedRect(QRectF(0, trackTop, trackWidth, kTrackHeight), 2),
                     qColor(OVColor::lineStrong));
    // The fill reaches the knob's centre.
    painter.fillPath(continuousRoundedRect(QRectF(0, trackTop, knobSize / 2.0 + fraction * travel, kTrackHeight), 2),
                     qColor(OVColor::accent));
    const QRectF knob(fraction * travel, top + (height - knobSize) / 2.0, knobSize, knobSize);
    painter.setBrush(QColor(0, 0, 0, 24));
    painter.drawEllipse(knob.translated(0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(qColor(OVColor::lineStrong), 0.5));
    painter.drawEllipse(knob.adjusted(0.25, 0.25, -0.25, -0.25));
}

OVSlider::OVSlider(const LocalizedBundle& texts, Binding<double> value, const SliderGeometry& geometry,
                   std::string suffix, QWidget* parent)
    : QWidget(parent), texts_(texts), value_(std::move(value)), geometry_(geometry), suffix_(std::move(suffix)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OVSlider::refresh() {
    updateGeometry();
    update();
}

QString OVSlider::label() const {
    const std::string format = texts_.localizedString("%lld%@", "%lld%@");
    return QString::fromStdString(sliderLabel(value_.get(), suffix_, format));
}

double OVSlider::labelWidth() const {
    return std::max(kMinLabelWidth, std::ceil(QFontMetricsF(labelFont()).horizontalAdvance(label())));
}

QSize OVSlider::sizeHint() const {
    const double width = geometry_.trackWidth + kSpacing + labelWidth();
    const double height = std::max(kTrackAreaHeight, std::ceil(QFontMetricsF(labelFont()).height()));
    return {static_cast<int>(std::ceil(width)), static_cast<int>(height)};
}

QSize OVSlider::minimumSizeHint() const {
    return sizeHint();
}

void OVSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = (height() - kTrackAreaHeight) / 2.0;
    paintSliderTrack(painter, sliderFraction(value_.get(), geometry_.lower, geometry_.upper), geometry_.trackWidth,
                     geometry_.knobSize, top, kTrackAreaHeight);

    painter.setFont(labelFont());
    painter.setPen(qColor(OVColor::ink2));
    const QRectF labelBox(geometry_.trackWidth + kSpacing, 0, labelWidth(), height());
    painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, label());
}

void OVSlider::follow(double x) {
    if (const std::optional<double> next = sliderWrite(x, value_.get(), geometry_)) {
        value_.set(*next);
        refresh();
    }
}

void OVSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().x() < geometry_.trackWidth) {
        follow(event->position().x());
    }
}

void OVSlider::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        follow(event->position().x());
    }
}

OVProgressBar::OVProgressBar(double value, OVBadgeTone tone, QWidget* parent)
    : QWidget(parent), value_(value), tone_(tone) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OVProgressBar::setValue(double value) {
    value_ = value;
    update();
}

QSize OVProgressBar::sizeHint() const {
    return {100, static_cast<int>(kBarHeight)};
}

QSize OVProgressBar::minimumSizeHint() const {
    return {0, static_cast<int>(kBarHeight)};
}

void OVProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, 0, width(), kBarHeight);
    painter.setClipPath(continuousRoundedRect(bar, 2));
    paintSurface(painter, bar, 2, kBarTrack, OVColor::line);
    const double filled = progressFraction(value_) * bar.width();
    if (filled > 0.0) {
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, filled, kBarHeight), 2), qColor(progressFill(tone_)));
    }
    for (int tick = 1; tick < kBarSections; ++tick) {
        const double x = bar.width() * tick / kBarSections - 0.25;
        painter.fillRect(QRectF(x, 0, 0.5, kBarHeight), qColor(OVColor::lineStrong));
    }
}

}  // namespace orv
