#include "UI/StatusMenu/MenuKnobSlider.hpp"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace orv {

MenuKnobSlider::MenuKnobSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void MenuKnobSlider::mousePressEvent(QMouseEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint pressed = event->position().toPoint();
    if (!knob.adjusted(-kKnobMargin, -kKnobMargin, kKnobMargin, kKnobMargin).contains(pressed)) {
        event->ignore();
        return;
    }
    // Beside the knob the slider would step a page towards the press; taken as a press on the knob's nearest
    // edge it starts a drag from the current value instead.
    const QPoint onKnob(std::clamp(pressed.x(), knob.left(), knob.right()),
                        std::clamp(pressed.y(), knob.top(), knob.bottom()));
    if (onKnob == pressed) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPointF shift = QPointF(onKnob - pressed);
    QMouseEvent moved(event->type(), QPointF(onKnob), event->scenePosition() + shift, event->globalPosition() + shift,
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QSlider::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

}  // namespace orv
