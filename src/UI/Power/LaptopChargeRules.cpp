#include "UI/Power/LaptopChargeRules.hpp"

#include <algorithm>

namespace orv {

LaptopGeometry laptopGeometry(double offeredWidth) {
    const double w = std::clamp(offeredWidth - 72.0, 330.0, 462.0);
    const double cx = offeredWidth / 2.0;
    const double lidHeight = 0.42 * w;
    const double baseHeight = 0.135 * w;
    const double top = (kLaptopDrawingHeight - (lidHeight + baseHeight + 10.0)) / 2.0;

    LaptopGeometry geometry;
    geometry.laptopWidth = w;
    geometry.lid = {cx - 0.4 * w, top, 0.8 * w, lidHeight};
    geometry.screen = {geometry.lid.x + 10.0, geometry.lid.y + 10.0, geometry.lid.width - 20.0,
                       geometry.lid.height - 20.0};
    // The base overlaps the lid by a point so no seam of background shows between them.
    geometry.base = {cx - w / 2.0, geometry.lid.maxY() - 1.0, w, baseHeight};
    geometry.keyboard = {cx - 0.285 * w, geometry.base.y + 0.15 * baseHeight, 0.57 * w, 0.28 * baseHeight};
    geometry.trackpad = {cx - 0.145 * w, geometry.base.y + 0.53 * baseHeight, 0.29 * w, 0.32 * baseHeight};
    return geometry;
}

namespace {

bool isSpaceRow(int keys) {
    return keys == 7;
}

}  // namespace

double keyWidth(int keys, double keyboardWidth) {
    const double extra = isSpaceRow(keys) ? 1.25 : 0.0;
    return (keyboardWidth - (keys - 1) * kKeySpacing) / (keys + extra);
}

bool isSpaceBar(int keys, int index) {
    return isSpaceRow(keys) && index == 3;
}

double keyHeight(int keys) {
    return isSpaceRow(keys) ? 5.0 : 4.8;
}

KitColor chargeColor(ChargeState state, std::optional<int> percentage) {
    switch (state) {
        case ChargeState::charging:
        case ChargeState::charged: return OVColor::green;
        case ChargeState::discharging:
            if (!percentage) {
                return kWhiteColor;
            }
            if (*percentage <= 10) {
                return OVColor::red;
            }
            return *percentage <= 20 ? OVColor::amber : kWhiteColor;
        case ChargeState::acIdle:
        case ChargeState::unknown: return kWhiteColor;
    }
    return kWhiteColor;
}

std::optional<std::string_view> chargeStatusWord(ChargeState state) {
    switch (state) {
        case ChargeState::charging: return "Charging";
        case ChargeState::charged: return "Charged";
        case ChargeState::acIdle: return "On AC";
        case ChargeState::discharging: return "On battery";
        case ChargeState::unknown: return std::nullopt;
    }
    return std::nullopt;
}

bool statusShowsWatts(ChargeState state) {
    return state == ChargeState::charging || state == ChargeState::discharging;
}

bool showsBolt(ChargeState state) {
    return state == ChargeState::charging;
}

double boltOpacity(double phase) {
    return 0.62 + 0.38 * std::clamp(phase, 0.0, 1.0);
}

double gaugeBodyWidth(double screenWidth) {
    return std::min(0.32 * screenWidth, 76.0);
}

double gaugeFillWidth(double bodyWidth, int percentage) {
    const double limited = std::clamp(percentage, 0, 100);
    return std::max((bodyWidth - 5.0) * limited / 100.0, 3.0);
}

}  // namespace orv
