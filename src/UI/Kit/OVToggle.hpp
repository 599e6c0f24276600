#pragma once

#include "UI/Kit/Binding.hpp"

#include <QWidget>

class QVariantAnimation;

namespace orv {

// A 32 by 19 on/off switch bound to a flag of the page's model. A click writes the negated flag.
class OVToggle : public QWidget {
public:
    explicit OVToggle(Binding<bool> isOn, QWidget* parent = nullptr);

    // Reads the bound flag again; a changed flag slides the knob over 0.15 s.
    void refresh();

    // Where the knob is drawn: 0 at the off end, 1 at the on end, in between while it slides.
    double knobPosition() const { return position_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Binding<bool> isOn_;
    bool shownOn_;
    double position_;
    QVariantAnimation* animation_;
};

}  // namespace orv
