#pragma once

#include "Platform/DisplayModes.hpp"

#include <utility>
#include <vector>

namespace orv {

// A display's resolution modes as the program offers them: one per point size.
namespace DisplayModeEngine {

struct ModeInfo {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int refresh = 0;

    bool isHiDPI() const { return width < pixelWidth; }
    bool operator==(const ModeInfo&) const = default;
};

// The usable modes, one per point size (HiDPI before plain, then the higher refresh rate), smallest first.
std::vector<std::pair<DisplayMode, ModeInfo>> modes(DisplayModes& displayModes, DisplayId display);
std::vector<std::pair<DisplayMode, ModeInfo>> modes(const std::vector<DisplayMode>& all);

// The mode of the list that stands for the current one: the same point size, else the nearest point area
// (the earliest on ties); 0 for an empty list or an unknown current mode.
int currentModeIndex(const std::optional<DisplayMode>& current, const std::vector<ModeInfo>& modes);

}  // namespace DisplayModeEngine

}  // namespace orv
