#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Displays/DisplayBrightnessEngine.hpp"
#include "Displays/DisplayVisualModesController.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <memory>

namespace orv {

// The display back end over simulated displays, wired as the program wires it, on the simulated time.
struct SimDisplayStack {
    SimDisplayStack(SimDisplays& displays, SimTime& time, NotificationCenter& notifications)
        : displays(displays),
          time(time),
          notifications(notifications),
          screens(displays),
          modes(displays),
          builtin(displays),
          i2c(displays),
          tables(displays),
          overlays(displays),
          gamma(tables, time.mainQueue()),
          overlay(overlays, time.mainQueue()),
          engine({.screens = screens,
                  .builtin = builtin,
                  .i2c = i2c,
                  .gamma = gamma,
                  .overlay = overlay,
                  .mainQueue = time.mainQueue(),
                  .notifications = notifications,
                  .ddcWait = [&displays](std::chrono::milliseconds pause) { displays.wait(pause); }}) {}

    // Rows are built at once rather than on a background thread, so the simulated time decides everything.
    std::unique_ptr<DisplayBrightnessController> makeController(const SettingsStore& settings,
                                                                const LocalizedBundle& texts, MachineModel machine) {
        return std::make_unique<DisplayBrightnessController>(
            DisplayBrightnessController::Services{.screens = screens,
                                                  .modes = modes,
                                                  .builtin = builtin,
                                                  .engine = engine,
                                                  .overlay = overlay,
                                                  .settings = settings,
                                                  .notifications = notifications,
                                                  .mainQueue = time.mainQueue(),
                                                  .clock = time.clock(),
                                                  .texts = texts,
                                                  .machine = std::move(machine),
                                                  .background = [](std::function<void()> work) { work(); }});
    }

    std::unique_ptr<DisplayVisualModesController> makeVisualModes(SettingsStore& settings, Grayscale& grayscale) {
        return std::make_unique<DisplayVisualModesController>(
            DisplayVisualModesController::Services{.settings = settings,
                                                   .gamma = gamma,
                                                   .grayscale = grayscale,
                                                   .screens = screens,
                                                   .notifications = notifications,
                                                   .mainQueue = time.mainQueue()});
    }

    SimDisplays& displays;
    SimTime& time;
    NotificationCenter& notifications;
    SimDisplayScreens screens;
    SimDisplayModes modes;
    SimBuiltinBrightness builtin;
    SimDisplayI2CChannels i2c;
    SimGammaTables tables;
    SimBoostOverlays overlays;
    DisplayGammaController gamma;
    EDRBoostOverlay overlay;
    DisplayBrightnessEngine engine;
};

}  // namespace orv
