#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Settings/DisplayVisualModeSettings.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv::BrightnessRules {

// What the Brightness page shows, in the order it decides: detecting, nothing found, or the list.
enum class PageState { loading, empty, list };
PageState pageState(bool isLoading, const std::vector<DisplayBrightnessController::Display>& displays);
// The boost switch is offered while any display could be boosted, whether or not the boost is on.
bool showsBoostSection(const std::vector<DisplayBrightnessController::Display>& displays);
const char* grayscaleHelp(bool available);

// The row's percentage: the nearest whole per cent (halves away from zero), or an em dash while unread.
std::string percentText(float value, bool brightnessKnown);
enum class PercentTone { boosted, normal, inactive };
PercentTone percentTone(float value, bool controllable);
// At most one note about the display's state.
std::optional<std::string> stateNote(const DisplayBrightnessController::Display& display);
bool showsBoostWarning(float value);
bool showsHeadroomHint(float value, float liveHeadroom);
double sliderUpper(float maxBoost);

// The warm-tone controls over a display's stored treatment.
bool warmEnabled(const DisplayVisualModeSettings& settings);
// Switching on starts from the stored warmth, or half when there is none; switching off stores none.
float warmthForSwitch(bool on, const DisplayVisualModeSettings& settings);
float warmthFromSlider(double value);
std::string warmthText(float warmth);

}  // namespace orv::BrightnessRules
