#include "App/Simulated/SimulatedDisplayPlatform.hpp"

namespace orv {

SimulatedDisplayPlatform::SimulatedDisplayPlatform(SimDisplays& displays)
    : displays_(displays),
      screens_(displays),
      modes_(displays),
      builtin_(displays),
      i2c_(displays),
      tables_(displays),
      overlays_(displays),
      grayscale_(displays) {}

DisplayPlatform SimulatedDisplayPlatform::platform() {
    return {.screens = screens_,
            .modes = modes_,
            .builtin = builtin_,
            .i2c = i2c_,
            .tables = tables_,
            .overlays = overlays_,
            .grayscale = grayscale_,
            .ddcWait = [this](std::chrono::milliseconds pause) { displays_.wait(pause); },
            .readsRowsInBackground = false,
            .hasGrayscaleMode = true};
}

}  // namespace orv
