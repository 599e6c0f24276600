#include "UI/Kit/HoverFade.hpp"

#include "UI/Kit/KitStyle.hpp"

#include <QWidget>

namespace orv {
namespace {

// A short, well-damped ease: the look settles without overshoot.
constexpr int kFadeMilliseconds = 200;

}  // namespace

HoverFade::HoverFade(QWidget* widget) : widget_(widget), animation_(std::make_unique<QVariantAnimation>()) {
    animation_->setDuration(kFadeMilliseconds);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation_.get(), &QVariantAnimation::valueChanged, widget_, [this](const QVariant& value) {
        amount_ = value.toDouble();
        widget_->update();
    });
}

void HoverFade::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    animation_->stop();
    const double target = hovered ? 1.0 : 0.0;
    if (kReduceMotion) {
        amount_ = target;
        widget_->update();
        return;
    }
    animation_->setStartValue(amount_);
    animation_->setEndValue(target);
    animation_->start();
}

}  // namespace orv
