#include "UI/Displays/BrightnessRules.hpp"

#include "Displays/LevelPercent.hpp"

#include <algorithm>
#include <cmath>

namespace orv::BrightnessRules {
namespace {

// Below this the boost has too little room left to show.
constexpr float kUsefulHeadroom = 1.05F;
constexpr float kWarmOff = 0.001F;
constexpr float kWarmthWhenSwitchedOn = 0.5F;

}  // namespace

PageState pageState(bool isLoading, const std::vector<DisplayBrightnessController::Display>& displays) {
    if (isLoading) {
        return PageState::loading;
    }
    return displays.empty() ? PageState::empty : PageState::list;
}

bool showsBoostSection(const std::vector<DisplayBrightnessController::Display>& displays) {
    return std::ranges::any_of(displays, &DisplayBrightnessController::Display::canBoost);
}

const char* grayscaleHelp(bool available) {
    return available ? "Applies to all displays because macOS exposes grayscale as one global display mode."
                     : "Grayscale is unavailable on this macOS version.";
}

std::string percentText(float value, bool brightnessKnown) {
    return levelPercentText(brightnessKnown ? std::optional(value) : std::nullopt);
}

PercentTone percentTone(float value, bool controllable) {
    if (value > 1.0F) {
        return PercentTone::boosted;
    }
    return controllable ? PercentTone::normal : PercentTone::inactive;
}

std::optional<std::string> stateNote(const DisplayBrightnessController::Display& display) {
    if (!display.controllable) {
        return display.needsPermission ? "Setting this panel's brightness needs permission to write to its backlight."
                                       : "This display doesn't respond to DDC/CI brightness control.";
    }
    if (!display.brightnessKnown) {
        return "Current brightness couldn't be read. Drag the slider knob to set it.";
    }
    return std::nullopt;
}

bool showsBoostWarning(float value) {
    return value > 1.0F;
}

bool showsHeadroomHint(float value, float liveHeadroom) {
    return value > 1.0F && liveHeadroom < kUsefulHeadroom;
}

double sliderUpper(float maxBoost) {
    return 1.0 + static_cast<double>(maxBoost);
}

bool warmEnabled(const DisplayVisualModeSettings& settings) {
    return settings.warmth > kWarmOff;
}

float warmthForSwitch(bool on, const DisplayVisualModeSettings& settings) {
    if (!on) {
        return 0.0F;
    }
    return warmEnabled(settings) ? settings.warmth : kWarmthWhenSwitchedOn;
}

float warmthFromSlider(double value) {
    return std::isnan(value) ? 0.0F : std::clamp(static_cast<float>(value), 0.0F, 1.0F);
}

std::string warmthText(float warmth) {
    return levelPercentText(warmth);
}

}  // namespace orv::BrightnessRules
