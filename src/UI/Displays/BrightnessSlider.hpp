#pragma once

#include "UI/Kit/Binding.hpp"

#include <QWidget>

namespace orv {

// A flat slider that fills the width it is given and writes every position while dragged. A disabled one
// is drawn faded and takes no clicks.
class BrightnessSlider : public QWidget {
public:
    BrightnessSlider(Binding<double> value, double upper, QWidget* parent = nullptr);

    void setUpper(double upper);
    double upper() const { return upper_; }
    // Draws the bound value again after the model changed it.
    void refresh() { update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void follow(double x);

    Binding<double> value_;
    double upper_;
};

}  // namespace orv
