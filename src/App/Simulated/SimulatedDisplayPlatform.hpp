#pragma once

#include "App/DisplayServices.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimDisplays.hpp"

namespace orv {

// The simulated desktop's displays as the program's display services stand on them: they answer at once and
// have every service macOS has.
class SimulatedDisplayPlatform {
public:
    // The displays outlive the platform.
    explicit SimulatedDisplayPlatform(SimDisplays& displays);
    SimulatedDisplayPlatform(const SimulatedDisplayPlatform&) = delete;
    SimulatedDisplayPlatform& operator=(const SimulatedDisplayPlatform&) = delete;

    DisplayPlatform platform();

private:
    SimDisplays& displays_;
    // The platform's answers are read through these adapters, which keep no state of their own.
    SimDisplayScreens screens_;
    SimDisplayModes modes_;
    SimBuiltinBrightness builtin_;
    SimDisplayI2CChannels i2c_;
    SimGammaTables tables_;
    SimBoostOverlays overlays_;
    SimGrayscale grayscale_;
};

}  // namespace orv
