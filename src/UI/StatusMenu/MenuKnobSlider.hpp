#pragma once

#include <QSlider>

namespace orv {

// The sliders of the status menu's rows. In a menu a stray click beside the knob would jump it there and
// change a display at once, so a press counts only on the knob or within 6 points of it.
class MenuKnobSlider final : public QSlider {
public:
    static constexpr int kKnobMargin = 6;

    explicit MenuKnobSlider(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace orv
