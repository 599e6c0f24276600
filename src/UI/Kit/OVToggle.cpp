#include "UI/Kit/OVToggle.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace orv {
namespace {

constexpr int kWidth = 32;
constexpr int kToggleHeight = 19;
constexpr double kKnob = 15.0;
constexpr double kKnobInset = 2.0;
constexpr int kSlideMilliseconds = 150;

QColor blended(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

}  // namespace

OVToggle::OVToggle(Binding<bool> isOn, QWidget* parent)
    : QWidget(parent),
      isOn_(std::move(isOn)),
      shownOn_(isOn_.get()),
      position_(shownOn_ ? 1.0 : 0.0),
      animation_(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation_->setDuration(kSlideMilliseconds);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        update();
    });
}

void OVToggle::refresh() {
    const bool on = isOn_.get();
    if (on == shownOn_) {
        return;
    }
    shownOn_ = on;
    const double target = on ? 1.0 : 0.0;
    animation_->stop();
    if (kReduceMotion) {
        position_ = target;
        update();
        return;
    }
    animation_->setStartValue(position_);
    animation_->setEndValue(target);
    animation_->start();
}

QSize OVToggle::sizeHint() const {
    return {kWidth, kToggleHeight};
}

QSize OVToggle::minimumSizeHint() const { return sizeHint(); }

void OVToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, kWidth, kToggleHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blended(qColor(OVColor::lineStrong), qColor(OVColor::accent), position_));
    painter.drawPath(continuousRoundedRect(track, kToggleHeight / 2.0));
    const double x = kKnobInset + position_ * (kWidth - kKnob - 2 * kKnobInset);
    const QRectF knob(x, kKnobInset, kKnob, kKnob);
    // A soft shadow half a point below the knob.
    painter.setBrush(QColor(0, 0, 0, 32));
    painter.drawEllipse(knob.translated(0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}

void OVToggle::mousePressEvent(QMouseEvent* event) { event->accept(); }

void OVToggle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    isOn_.set(!isOn_.get());
    refresh();
}

}  // namespace orv
