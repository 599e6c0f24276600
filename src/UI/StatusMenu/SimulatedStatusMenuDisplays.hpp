#pragma once

#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <map>
#include <vector>

namespace orv {

// Displays held in memory, for the demonstration renders and the tests: what is set on them is kept and can
// be read back. The boost detent is left to the real brightness engine; here a value passes unchanged.
class SimulatedStatusMenuDisplays final : public StatusMenuDisplays {
public:
    struct Display {
        StatusMenuScreen screen;
        bool controllable = true;
        std::optional<float> brightness;
        std::vector<StatusMenuDisplayMode> modes;
        std::optional<StatusMenuDisplayMode> currentMode;
    };

    std::vector<Display> displays;
    DisplayID mainDisplay = 0;
    // A refused display configuration leaves every mode as it is.
    bool configurationFails = false;

    std::vector<StatusMenuScreen> screens() const override;
    DisplayID mainDisplayID() const override { return mainDisplay; }
    bool isBrightnessControllable(DisplayID display) const override;
    std::optional<float> brightness(DisplayID display) const override;
    float applyBoostEntryDetent(DisplayID, float value, double) override { return value; }
    void setBrightness(DisplayID display, float value, float boostHeadroom) override;
    std::vector<StatusMenuDisplayMode> modes(DisplayID display) const override;
    std::optional<StatusMenuDisplayMode> currentMode(DisplayID display) const override;
    bool setMode(DisplayID display, const StatusMenuDisplayMode& mode) override;

    // The headroom each display's last brightness came with.
    std::map<DisplayID, float> lastHeadroom;

private:
    const Display* find(DisplayID display) const;
    Display* find(DisplayID display);
};

}  // namespace orv
