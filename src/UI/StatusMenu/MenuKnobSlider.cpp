#include "UI/StatusMenu/MenuKnobSlider.hpp"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace orv {

MenuKnobSlider::MenuKnobSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void MenuKnobSlider::mousePressEvent(QMouseEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (!knob.adjusted(-kKnobMargin, -kKnobMargin, kKnobMargin, kKnobMargin).contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    QSlider::mousePressEvent(event);
}

}  // namespace orv
