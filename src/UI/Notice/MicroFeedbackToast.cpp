#include "UI/Notice/MicroFeedbackToast.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Notice/MicroFeedbackIcon.hpp"
#include "UI/Notice/NoticeCardRules.hpp"
#include "Notice/NoticeFrames.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

constexpr double kPadding = 13;
constexpr double kIconSpacing = 11;
constexpr double kLineSpacing = 3;
constexpr double kCornerRadius = 8;
constexpr double kEntranceScale = 0.96;
constexpr double kEntranceDrop = 8;

QFont titleFont() {
    return kitFont(13, KitWeight::semibold);
}
QFont detailFont() {
    return kitFont(10.5, KitWeight::regular, true);
}

// Animates one progress value from 0 to 1 after `delayMs`, repainting the card as it goes.
QAbstractAnimation* progress(QWidget* card, double& value, int delayMs, int durationMs, const QEasingCurve& curve) {
    auto* animation = new QVariantAnimation();
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    animation->setEasingCurve(curve);
    QObject::connect(animation, &QVariantAnimation::valueChanged, card, [card, &value](const QVariant& now) {
        value = now.toDouble();
        card->update();
    });
    if (delayMs == 0) {
        return animation;
    }
    auto* delayed = new QSequentialAnimationGroup();
    delayed->addPause(delayMs);
    delayed->addAnimation(animation);
    return delayed;
}

// A spring that settles with a slight overshoot, like the card's own entrance.
QEasingCurve springCurve(double overshoot) {
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(overshoot);
    return curve;
}

}  // namespace

MicroFeedbackToast::MicroFeedbackToast(MicroFeedbackPayload payload, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent), payload_(std::move(payload)), texts_(texts) {
    setFixedSize(static_cast<int>(kNoticeWidth), static_cast<int>(kNoticeHeight));
    setAttribute(Qt::WA_TranslucentBackground);
    buildAnimations();
}

void MicroFeedbackToast::buildAnimations() {
    animations_ = new QParallelAnimationGroup(this);
    // The card's entrance plays even when motion is reduced; the icon's pulse and the pair's sweep do not.
    animations_->addAnimation(progress(this, appeared_, 0, 280, springCurve(0.6)));
    const bool pulses = iconPulses(payload_.tone);
    if (kReduceMotion) {
        correction_ = {1, 1};
        return;
    }
    if (pulses) {
        animations_->addAnimation(progress(this, pulse_, 60, 520, QEasingCurve::OutCubic));
    }
    animations_->addAnimation(progress(this, correction_.swept, 40, 180, QEasingCurve::OutCubic));
    animations_->addAnimation(progress(this, correction_.revealed, 150, 340, springCurve(0.3)));
}

void MicroFeedbackToast::finishAnimations() {
    animations_->setCurrentTime(animations_->totalDuration());
    animations_->stop();
}

void MicroFeedbackToast::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (animations_->state() == QAbstractAnimation::Stopped && animations_->currentTime() == 0) {
        animations_->start();
    }
}

void MicroFeedbackToast::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double appeared = std::clamp(appeared_, 0.0, 1.0);
    const double scale = kEntranceScale + (1.0 - kEntranceScale) * appeared_;
    const QPointF centre = rect().center();
    painter.translate(centre.x(), centre.y() + kEntranceDrop * (1.0 - appeared_));
    painter.scale(scale, scale);
    painter.translate(-centre.x(), -centre.y());
    painter.setOpacity(appeared);

    const QRectF card(0, 0, kNoticeWidth, kNoticeHeight);
    paintSurface(painter, card, kCornerRadius, OVColor::card.opacity(0.94), OVColor::lineStrong);
    painter.setClipPath(continuousRoundedRect(card, kCornerRadius));

    const NoticeToneColors colors = toneColors(payload_.tone);
    const QPointF iconTopLeft(kPadding, (kNoticeHeight - kNoticeIconSize) / 2);
    paintNoticeIcon(painter, iconTopLeft, payload_.symbol, colors, iconPulses(payload_.tone), pulse_);
    paintText(painter, kPadding + kNoticeIconSize + kIconSpacing);
}

void MicroFeedbackToast::paintText(QPainter& painter, double left) {
    const double width = kNoticeWidth - kPadding - left;
    const QFontMetricsF titleMetrics(titleFont());
    const std::optional<MicroFeedbackCorrectionPair> pair = animatedPair(payload_);
    const double detailHeight = pair ? kCorrectionHeight : QFontMetricsF(detailFont()).height();
    const double top = (kNoticeHeight - titleMetrics.height() - kLineSpacing - detailHeight) / 2;

    painter.setFont(titleFont());
    painter.setPen(qColor(OVColor::ink));
    const QString title = titleMetrics.elidedText(kitText(texts_, payload_.title), Qt::ElideRight, width);
    painter.drawText(QRectF(left, top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);

    const QRectF detailArea(left, top + titleMetrics.height() + kLineSpacing, width, detailHeight);
    if (pair) {
        paintCorrection(painter, detailArea, *pair, OVColor::green, correction_);
        return;
    }
    painter.setFont(detailFont());
    painter.setPen(qColor(OVColor::ink3));
    const QString detail =
        QFontMetricsF(detailFont()).elidedText(kitText(texts_, payload_.detail), Qt::ElideRight, width);
    painter.drawText(detailArea, Qt::AlignLeft | Qt::AlignVCenter, detail);
}

}  // namespace orv
