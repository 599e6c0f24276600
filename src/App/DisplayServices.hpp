#pragma once

#include "App/Shell/ShellSurfaces.hpp"
#include "Displays/DisplayBrightnessController.hpp"
#include "Displays/DisplayBrightnessEngine.hpp"
#include "Displays/DisplayGammaController.hpp"
#include "Displays/DisplayVisualModesController.hpp"
#include "Displays/EDRBoostOverlay.hpp"
#include "Platform/BoostOverlays.hpp"
#include "Platform/BuiltinBrightness.hpp"
#include "Platform/DisplayI2C.hpp"
#include "Platform/DisplayModes.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/GammaTables.hpp"
#include "Platform/Grayscale.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/SerialQueue.hpp"
#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <memory>

namespace orv {

// The system's display services the program's own stand on, one adapter each, and what the system lacks.
// The adapters outlive the services.
struct DisplayPlatform {
    DisplayScreens& screens;
    DisplayModes& modes;
    BuiltinBrightness& builtin;
    DisplayI2CChannels& i2c;
    GammaTables& tables;
    BoostOverlays& overlays;
    Grayscale& grayscale;
    // Blocks the DDC queue for the pauses a monitor needs between messages.
    DdcTransport::Wait ddcWait;
    // Reading a real monitor waits on the DDC queue, so its display list builds its rows on a thread of its
    // own; displays that answer at once are read in place.
    bool readsRowsInBackground = false;
    // Where the system has no grayscale mode the Brightness page leaves its switch out.
    bool hasGrayscaleMode = true;
};

// The program's display services over a platform's displays: brightness, gamma dimming, the boost and the
// visual modes. The application starts and restores them through the delegate, and the status menu's display
// rows read and set them. Main thread only.
class DisplayServices final : public DisplayRestoring, public StatusMenuDisplays {
public:
    // Everything given outlives the services.
    DisplayServices(DisplayPlatform platform, SettingsStore& settings, NotificationCenter& notifications,
                    MainQueue& mainQueue);
    DisplayServices(const DisplayServices&) = delete;
    DisplayServices& operator=(const DisplayServices&) = delete;

    // A display list for one Brightness page; the page owns it.
    std::unique_ptr<DisplayBrightnessController> makeBrightnessController(const LocalizedBundle& texts,
                                                                          const ClockProtocol& clock,
                                                                          MachineModel machine);
    DisplayVisualModesController& visualModes() { return visualModes_; }
    bool hasGrayscaleMode() const { return platform_.hasGrayscaleMode; }

    void startVisualModes() override { visualModes_.start(); }
    void restoreGammaTables() override { gamma_.restoreAll(); }
    void restoreGrayscaleIfSetByApp() override { visualModes_.restoreGrayscaleIfSetByApp(); }
    void removeBoostOverlays() override { overlay_.removeAll(); }

    std::vector<StatusMenuScreen> screens() const override;
    DisplayID mainDisplayID() const override { return platform_.screens.mainDisplay(); }
    bool isBrightnessControllable(DisplayID display) const override;
    std::optional<float> brightness(DisplayID display) const override { return engine_.brightness(display); }
    float applyBoostEntryDetent(DisplayID display, float value, double now) override;
    void setBrightness(DisplayID display, float value, float boostHeadroom) override;
    std::vector<StatusMenuDisplayMode> modes(DisplayID display) const override;
    std::optional<StatusMenuDisplayMode> currentMode(DisplayID display) const override;
    bool setMode(DisplayID display, const StatusMenuDisplayMode& mode) override;

private:
    DisplayPlatform platform_;
    SettingsStore& settings_;
    NotificationCenter& notifications_;
    MainQueue& mainQueue_;
    DisplayGammaController gamma_;
    EDRBoostOverlay overlay_;
    mutable DisplayBrightnessEngine engine_;
    DisplayVisualModesController visualModes_;
    // Last, so that rows still being read finish while the engine they read through is alive.
    std::unique_ptr<SerialQueue> rows_;
};

}  // namespace orv
