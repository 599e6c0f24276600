#include "UI/Kit/BandedScrollBar.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace orv {
namespace {

// Rows of a band, in the widget's own units: a whole number of device pixels at any usual scale, and few enough
// that a band's spans, with a rounded end's, stay under the count Qt hands to its pool.
int bandRows(qreal devicePixelRatio) {
    return devicePixelRatio > 2.0 ? 8 : 16;
}

}  // namespace

void BandedScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ScrollBarSlider);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);

    option.subControls = QStyle::SC_ScrollBarSlider;
    const QRect knob = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const int rows = bandRows(devicePixelRatio());
    const int first = knob.top() - knob.top() % rows;
    for (int top = first; top <= knob.bottom(); top += rows) {
        painter.setClipRect(QRect(0, top, width(), rows));
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
}

}  // namespace orv
