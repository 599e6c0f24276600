#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/Kit/OVBadgeTone.hpp"
#include "UI/Kit/SliderLogic.hpp"

#include <QWidget>

#include <string>

class QPainter;

namespace orv {

class LocalizedBundle;

// Draws a kit slider's track, filled up to the knob, and its knob at `fraction` of the range. The track runs
// from x = 0 to `trackWidth`, centred in the band `height` high from `top`.
void paintSliderTrack(QPainter& painter, double fraction, double trackWidth, double knobSize, double top,
                      double height);

// A flat slider stepping through a closed range, followed by its value as a whole number and a suffix.
// Clicking or dragging on the track writes the stepped value under the pointer; it has no keyboard input.
// Expects step > 0 and trackWidth > knobSize.
class OVSlider : public QWidget {
public:
    OVSlider(const LocalizedBundle& texts, Binding<double> value, const SliderGeometry& geometry, std::string suffix,
             QWidget* parent = nullptr);

    // Draws the bound value again after the page's model changed it.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString label() const;
    double labelWidth() const;
    void follow(double x);

    const LocalizedBundle& texts_;
    Binding<double> value_;
    SliderGeometry geometry_;
    std::string suffix_;
};

// A bar 8 points high filled to a fraction in a badge tone, with ticks at every tenth.
class OVProgressBar : public QWidget {
public:
    OVProgressBar(double value, OVBadgeTone tone, QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return value_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double value_;
    OVBadgeTone tone_;
};

}  // namespace orv
