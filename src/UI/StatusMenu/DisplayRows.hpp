#pragma once

#include "Power/PowerSnapshot.hpp"
#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;

// One display row of the status menu as it reads when the menu opens.
struct DisplayRow {
    DisplayID id = 0;
    std::string name{};
    bool isBuiltIn = false;
    bool controllable = false;
    // 1 with a boostable screen and boost on, else 0; the brightness slider ends at headroom + 1.
    float headroom = 0;
    float sliderValue = 0;
    std::string brightnessText{};
    std::vector<StatusMenuDisplayMode> modes{};
    int modeIndex = 0;
    std::string resolutionText{};
    // Only the built-in display's row of a Mac with a battery.
    std::optional<PowerSnapshot> power{};
};

// A row per screen, in the system's order; `power` is one fresh reading.
std::vector<DisplayRow> displayRows(const StatusMenuDisplays& displays, const StatusMenuMachine& machine,
                                    const PowerSnapshot& power, bool boostEnabled, const LocalizedBundle& texts);

std::string statusMenuDisplayName(const StatusMenuScreen& screen, DisplayID primaryDisplayID,
                                  const StatusMenuMachine& machine, const LocalizedBundle& texts);

// Trimmed; empty when the name says the panel is the Mac's own.
std::string cleanedDisplayName(const std::string& screenName);

// The row's mode: the first with the current size in points, else the nearest by area (the earlier on a tie).
int displayModeIndex(const std::optional<StatusMenuDisplayMode>& current,
                     const std::vector<StatusMenuDisplayMode>& modes);

// "1440 × 900", followed by "  HiDPI" when the points are fewer than the pixels.
std::string resolutionText(const StatusMenuDisplayMode& mode, const LocalizedBundle& texts);

// Applies a brightness slider's value to its display; the value the slider and its label then show.
float applyBrightnessSlider(StatusMenuDisplays& displays, DisplayID display, float sliderValue, float headroom,
                            double now);

// The mode a resolution slider's value stands for; none when the display has no modes.
std::optional<std::size_t> resolutionSliderIndex(double sliderValue, std::size_t modeCount);

}  // namespace orv
