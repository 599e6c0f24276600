#include "UI/Displays/BrightnessSlider.hpp"

#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/SliderLogic.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace orv {
namespace {

constexpr double kHeight = 22.0;
constexpr double kKnobSize = 16.0;
// Fine enough that no two pointer positions on a wide slider give the same level.
constexpr double kStep = 0.0001;
constexpr double kDisabledSliderOpacity = 0.45;

}  // namespace

BrightnessSlider::BrightnessSlider(Binding<double> value, double upper, QWidget* parent)
    : QWidget(parent), value_(std::move(value)), upper_(upper) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BrightnessSlider::setUpper(double upper) {
    upper_ = upper;
    update();
}

QSize BrightnessSlider::sizeHint() const {
    return {200, static_cast<int>(kHeight)};
}

QSize BrightnessSlider::minimumSizeHint() const {
    return {80, static_cast<int>(kHeight)};
}

void BrightnessSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : kDisabledSliderOpacity);
    paintSliderTrack(painter, sliderFraction(value_.get(), 0.0, upper_), width(), kKnobSize, 0.0, height());
}

void BrightnessSlider::mousePressEvent(QMouseEvent* event) {
    follow(event->position().x());
}

void BrightnessSlider::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        follow(event->position().x());
    }
}

void BrightnessSlider::follow(double x) {
    const SliderGeometry geometry{0.0, upper_, kStep, static_cast<double>(width()), kKnobSize};
    if (const auto value = sliderWrite(x, value_.get(), geometry)) {
        value_.set(*value);
        update();
    }
}

}  // namespace orv
