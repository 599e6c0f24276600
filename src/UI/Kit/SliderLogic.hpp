#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// What a flat stepped slider needs to turn a pointer position into a value and back.
struct SliderGeometry {
    double lower = 0.0;
    double upper = 0.0;
    double step = 1.0;
    double trackWidth = 0.0;
    double knobSize = 0.0;
};

// How far along its range a value is drawn, 0 to 1. Values outside the range are drawn at its ends; an
// empty or reversed range, and a value that is not a number, draw at 0.
double sliderFraction(double value, double lower, double upper);

// The stepped value for a pointer at `x` in the track's coordinates, kept inside the range. The knob's
// centre follows the pointer, so the first and last half-knob of the track select the range's ends.
double sliderValueAt(double x, const SliderGeometry& geometry);

// The value to write for a pointer at `x`, or nothing while the pointer stays within the current step.
std::optional<double> sliderWrite(double x, double current, const SliderGeometry& geometry);

// The value label: `format` (a translation of "%lld%@") with the value brought to the nearest whole
// number (halves away from zero) and the suffix put in. Positional forms ("%1$lld", "%2$@") let a
// translation put the suffix first. A value with no whole-number form shows the suffix alone.
std::string sliderLabel(double value, std::string_view suffix, std::string_view format);

// The filled fraction of a progress bar: 0 to 1, a value that is not a number counting as 0.
double progressFraction(double value);

}  // namespace orv
