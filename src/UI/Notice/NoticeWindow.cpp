#include "UI/Notice/NoticeWindow.hpp"

#include "UI/Notice/MicroFeedbackToast.hpp"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

namespace orv {
namespace {

QRect qRect(const Rect& frame) {
    return {static_cast<int>(std::lround(frame.x)), static_cast<int>(std::lround(frame.y)),
            static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height))};
}

int milliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

}  // namespace

NoticeWindow::NoticeWindow(const LocalizedBundle& texts)
    // A tool tip's kind of window is never activated by the system, whatever the platform.
    : EscapeClosablePanel(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      texts_(texts) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(0);
}

void NoticeWindow::present(const MicroFeedbackPayload& payload, const Rect& start) {
    stopAnimation();
    // The same notice again (a fixed one) keeps its card; a new one gets a fresh card with its own entrance.
    if (toast_ == nullptr || toast_->payload().id != payload.id) {
        delete toast_;
        toast_ = new MicroFeedbackToast(payload, texts_, this);
        toast_->show();
    }
    setGeometry(qRect(start));
    setWindowOpacity(0);
    show();
    raise();
}

void NoticeWindow::slideIn(const Rect& target) {
    animate(1, target, milliseconds(kNoticeEntranceSeconds), QEasingCurve::OutCubic);
}

void NoticeWindow::fadeOut(const Rect& target, std::function<void()> finished) {
    QAbstractAnimation* fade = animate(0, target, milliseconds(kNoticeExitSeconds), QEasingCurve::InCubic);
    // Only a fade that runs to its end reports; stopping it for a newer notice does not.
    connect(fade, &QAbstractAnimation::finished, this, std::move(finished));
}

void NoticeWindow::orderOut() {
    hide();
}

Rect NoticeWindow::frame() const {
    const QRect area = geometry();
    return {static_cast<double>(area.x()), static_cast<double>(area.y()), static_cast<double>(area.width()),
            static_cast<double>(area.height())};
}

QAbstractAnimation* NoticeWindow::animate(double opacity, const Rect& target, int durationMs, QEasingCurve curve) {
    stopAnimation();
    auto* group = new QParallelAnimationGroup(this);
    for (auto [property, end] : {std::pair<QByteArray, QVariant>{"windowOpacity", opacity},
                                 std::pair<QByteArray, QVariant>{"geometry", qRect(target)}}) {
        auto* animation = new QPropertyAnimation(this, property, group);
        animation->setEndValue(end);
        animation->setDuration(durationMs);
        animation->setEasingCurve(curve);
        group->addAnimation(animation);
    }
    animation_ = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return group;
}

void NoticeWindow::stopAnimation() {
    if (animation_) {
        animation_->stop();
    }
}

}  // namespace orv
