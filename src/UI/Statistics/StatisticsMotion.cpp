#include "UI/Statistics/StatisticsMotion.hpp"

#include <QApplication>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace orv {

bool reducesMotion() {
    return !QApplication::isEffectEnabled(Qt::UI_General);
}

AppearProgress::AppearProgress(QObject* owner, int delayMilliseconds, int durationMilliseconds,
                               std::function<void(double)> changed)
    : animation_(new QSequentialAnimationGroup(owner)), changed_(std::move(changed)) {
    animation_->addAnimation(new QPauseAnimation(delayMilliseconds, animation_));
    auto* ease = new QVariantAnimation(animation_);
    ease->setStartValue(0.0);
    ease->setEndValue(1.0);
    ease->setDuration(durationMilliseconds);
    ease->setEasingCurve(QEasingCurve::OutCubic);
    animation_->addAnimation(ease);
    QObject::connect(ease, &QVariantAnimation::valueChanged, owner,
                     [this](const QVariant& value) { changed_(value.toDouble()); });
}

void AppearProgress::play() {
    animation_->stop();
    if (reducesMotion()) {
        changed_(1.0);
        return;
    }
    changed_(0.0);
    animation_->start();
}

}  // namespace orv
