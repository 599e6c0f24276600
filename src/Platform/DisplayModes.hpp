#pragma once

#include "Platform/DisplayId.hpp"

#include <optional>
#include <vector>

namespace orv {

// One resolution a display offers: its size in points and in pixels and its refresh rate.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double refreshRate = 0;
    // False for modes the desktop cannot be shown in (such as interlaced TV modes).
    bool usableForDesktop = true;

    bool operator==(const DisplayMode&) const = default;
};

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    // Every mode, low-resolution duplicates of HiDPI modes included; none when the display gives no list.
    virtual std::optional<std::vector<DisplayMode>> allModes(DisplayId display) = 0;
    virtual std::optional<DisplayMode> currentMode(DisplayId display) = 0;
    // Switches the display for good (not only for this login). False when the system refused.
    virtual bool setModePermanently(DisplayId display, const DisplayMode& mode) = 0;
};

}  // namespace orv
