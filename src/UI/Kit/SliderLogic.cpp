#include "UI/Kit/SliderLogic.hpp"

#include <cmath>
#include <cstdint>

namespace orv {
namespace {

double clampedUnit(double fraction) {
    if (std::isnan(fraction) || fraction < 0.0) {
        return 0.0;
    }
    return fraction > 1.0 ? 1.0 : fraction;
}

void replaceFirst(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (const auto at = text.find(pattern); at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
    }
}

}  // namespace

double sliderFraction(double value, double lower, double upper) {
    const double span = upper - lower;
    if (!(span > 0.0)) {
        return 0.0;
    }
    return clampedUnit((value - lower) / span);
}

double sliderValueAt(double x, const SliderGeometry& geometry) {
    const double fraction = clampedUnit((x - geometry.knobSize / 2.0) / (geometry.trackWidth - geometry.knobSize));
    const double raw = geometry.lower + (geometry.upper - geometry.lower) * fraction;
    double stepped = geometry.step * std::round(raw / geometry.step);
    if (std::isnan(stepped) || stepped < geometry.lower) {
        stepped = geometry.lower;
    }
    if (stepped >= geometry.upper) {
        stepped = geometry.upper;
    }
    return stepped;
}

std::optional<double> sliderWrite(double x, double current, const SliderGeometry& geometry) {
    const double next = sliderValueAt(x, geometry);
    if (next == current) {
        return std::nullopt;
    }
    return next;
}

std::string sliderLabel(double value, std::string_view suffix, std::string_view format) {
    const double rounded = std::round(value);
    // 2^63 itself does not fit; everything below it does.
    constexpr double kLimit = 9223372036854775808.0;
    std::string number;
    if (std::isfinite(rounded) && rounded >= -kLimit && rounded < kLimit) {
        number = std::to_string(static_cast<std::int64_t>(rounded));
    }
    std::string text(format);
    if (text.find("%1$lld") != std::string::npos || text.find("%2$@") != std::string::npos) {
        replaceFirst(text, "%1$lld", number);
        replaceFirst(text, "%2$@", suffix);
    } else {
        replaceFirst(text, "%lld", number);
        replaceFirst(text, "%@", suffix);
    }
    return text;
}

double progressFraction(double value) { return clampedUnit(value); }

}  // namespace orv
