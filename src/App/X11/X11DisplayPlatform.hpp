#pragma once

#include "App/DisplayServices.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Linux/LinuxBacklight.hpp"
#include "Platform/Linux/LinuxDisplayI2C.hpp"
#include "Platform/X11/RandrDisplays.hpp"
#include "Platform/X11/RandrGammaTables.hpp"
#include "Platform/X11/RandrSession.hpp"
#include "Platform/X11/SavedGammaRamps.hpp"
#include "Platform/X11/X11BoostOverlays.hpp"
#include "Platform/X11/X11Grayscale.hpp"

#include <filesystem>

namespace orv {

// The user's own displays on an X session, as the program's display services stand on them: the list, modes
// and gamma ramps through RandR, a built-in panel's level through the kernel's backlight, a monitor's over
// DDC/CI on the I2C bus of the connector its RandR output is. X has neither a grayscale mode nor brightness
// above standard white.
class X11DisplayPlatform {
public:
    struct Services {
        NotificationCenter& notifications;
        // Where the ramps found before the first gamma change are kept while they are changed; it should write
        // each change at once.
        UserDefaults& savedRamps;
        // "/sys" and "/dev" on a running system.
        std::filesystem::path sysRoot = "/sys";
        std::filesystem::path devRoot = "/dev";
    };

    // Gives back the ramps a run that did not quit left changed. The session (the X connection's RandR) and the
    // services outlive the platform.
    X11DisplayPlatform(RandrSession& randr, Services services);
    X11DisplayPlatform(const X11DisplayPlatform&) = delete;
    X11DisplayPlatform& operator=(const X11DisplayPlatform&) = delete;

    DisplayPlatform platform();

private:
    RandrDisplays displays_;
    SavedGammaRamps savedRamps_;
    RandrGammaTables gammaTables_;
    LinuxBacklight backlight_;
    LinuxDisplayI2CChannels i2c_;
    X11BoostOverlays overlays_;
    X11Grayscale grayscale_;
};

}  // namespace orv
