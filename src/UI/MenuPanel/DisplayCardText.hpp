#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Power/PowerSnapshot.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;

// What a display card of the menu-bar panel writes next to its sliders and under them.
namespace DisplayCardText {

// 100 times the brightness, rounded half away from zero: "0%", "100%", "150%". A dash while the level is
// only a guess (a display that does not answer DDC/CI), as the status menu writes it.
std::string percentText(const DisplayBrightnessController::Display& display);

// "1440×900"; an em dash for no mode.
std::string modeLabel(const std::optional<DisplayBrightnessController::ModeOption>& mode);

// The mode a resolution slider's position stands for: its index rounded half away from zero, none outside
// the modes.
std::optional<DisplayBrightnessController::ModeOption> modeAt(
    const std::vector<DisplayBrightnessController::ModeOption>& modes, double position);

// The slider's position turned into the mode index handed on when a drag ends.
int modeIndex(double position);

// "80% · 45 W / 96 W · 1:05", "100% · Fully charged", "35% · 12 W · 4:08"; a dash for a charge that could
// not be read.
std::string batteryLine(const PowerSnapshot& reading, const LocalizedBundle& texts);

// The battery symbol of the reading: with a bolt while charging or charged, else by the charge's level.
std::string batterySymbolName(const PowerSnapshot& reading);

}  // namespace DisplayCardText
}  // namespace orv
