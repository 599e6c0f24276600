#include "App/X11/X11DisplayPlatform.hpp"

#include "Platform/Linux/DrmConnectorMatch.hpp"

#include <thread>

namespace orv {

X11DisplayPlatform::X11DisplayPlatform(RandrSession& randr, Services services)
    : displays_(randr, services.notifications),
      savedRamps_(services.savedRamps),
      gammaTables_(randr, displays_, savedRamps_),
      backlight_(services.sysRoot),
      i2c_(services.sysRoot, services.devRoot, [this](DisplayId display, const DrmConnectors& connectors) {
          const std::optional<RandrOutput> output = displays_.output(display);
          return output ? connectorOfOutput(connectors, output->name, output->edid) : std::nullopt;
      }) {}

DisplayPlatform X11DisplayPlatform::platform() {
    return {.screens = displays_,
            .modes = displays_,
            .builtin = backlight_,
            .i2c = i2c_,
            .tables = gammaTables_,
            .overlays = overlays_,
            .grayscale = grayscale_,
            .ddcWait = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); },
            .readsRowsInBackground = true,
            .hasGrayscaleMode = false};
}

}  // namespace orv
