#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

using DisplayID = std::uint32_t;

// One usable mode of a display.
struct StatusMenuDisplayMode {
    // In points.
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double refreshRate = 0;

    bool operator==(const StatusMenuDisplayMode&) const = default;
};

// A connected screen that has a display number.
struct StatusMenuScreen {
    DisplayID id = 0;
    // The system's own name for the screen.
    std::string name{};
    bool isBuiltIn = false;
    // The screen can show brightness above its normal maximum.
    bool canBoost = false;
};

// What the display rows need of the displays: the screens in the system's order, each one's brightness on
// the sliders' scale (1 is the normal maximum) and its modes. The displays service implements it.
class StatusMenuDisplays {
public:
    virtual ~StatusMenuDisplays() = default;

    virtual std::vector<StatusMenuScreen> screens() const = 0;
    virtual DisplayID mainDisplayID() const = 0;
    // A built-in panel when the system's brightness function was found, an external one with DDC/CI.
    virtual bool isBrightnessControllable(DisplayID display) const = 0;
    // None when it cannot be read.
    virtual std::optional<float> brightness(DisplayID display) const = 0;
    // The value to apply: held at 1 for a moment when it first goes past it. `now` in seconds.
    virtual float applyBoostEntryDetent(DisplayID display, float value, double now) = 0;
    // Keeps the value as the session's brightness for the display and applies it.
    virtual void setBrightness(DisplayID display, float value, float boostHeadroom) = 0;
    virtual std::vector<StatusMenuDisplayMode> modes(DisplayID display) const = 0;
    // None when the current mode cannot be read.
    virtual std::optional<StatusMenuDisplayMode> currentMode(DisplayID display) const = 0;
    // False when the display configuration could not be begun; the mode is then unchanged.
    virtual bool setMode(DisplayID display, const StatusMenuDisplayMode& mode) = 0;
};

// What names the Mac's own displays.
struct StatusMenuMachine {
    std::string modelName{};
    std::string modelIdentifier{};
    // A short name of the model, as in "iMac display".
    std::string deviceLabel{};
};

}  // namespace orv
