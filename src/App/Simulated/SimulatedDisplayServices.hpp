#pragma once

#include "App/Shell/ShellSurfaces.hpp"
#include "Displays/DisplayBrightnessController.hpp"
#include "Displays/DisplayBrightnessEngine.hpp"
#include "Displays/DisplayGammaController.hpp"
#include "Displays/DisplayVisualModesController.hpp"
#include "Displays/EDRBoostOverlay.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimDisplays.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <memory>

namespace orv {

// The simulated desktop's displays with the program's display services over them: brightness, gamma
// dimming, the boost and the visual modes. The application starts and restores them through the delegate,
// and the status menu's display rows read and set them. Main thread only.
class SimulatedDisplayServices final : public DisplayRestoring, public StatusMenuDisplays {
public:
    // Everything given outlives the services.
    SimulatedDisplayServices(SimDisplays& displays, SettingsStore& settings, NotificationCenter& notifications,
                             MainQueue& mainQueue);

    // A display list for one Brightness page; the page owns it.
    std::unique_ptr<DisplayBrightnessController> makeBrightnessController(const LocalizedBundle& texts,
                                                                          const ClockProtocol& clock,
                                                                          MachineModel machine);
    DisplayVisualModesController& visualModes() { return visualModes_; }

    void startVisualModes() override { visualModes_.start(); }
    void restoreGammaTables() override { gamma_.restoreAll(); }
    void restoreGrayscaleIfSetByApp() override { visualModes_.restoreGrayscaleIfSetByApp(); }
    void removeBoostOverlays() override { overlay_.removeAll(); }

    std::vector<StatusMenuScreen> screens() const override;
    DisplayID mainDisplayID() const override { return screens_.mainDisplay(); }
    bool isBrightnessControllable(DisplayID display) const override;
    std::optional<float> brightness(DisplayID display) const override { return engine_.brightness(display); }
    float applyBoostEntryDetent(DisplayID display, float value, double now) override;
    void setBrightness(DisplayID display, float value, float boostHeadroom) override;
    std::vector<StatusMenuDisplayMode> modes(DisplayID display) const override;
    std::optional<StatusMenuDisplayMode> currentMode(DisplayID display) const override;
    bool setMode(DisplayID display, const StatusMenuDisplayMode& mode) override;

private:
    SimDisplays& displays_;
    SettingsStore& settings_;
    NotificationCenter& notifications_;
    MainQueue& mainQueue_;
    // The platform's answers are read through these adapters, which keep no state of their own.
    mutable SimDisplayScreens screens_;
    mutable SimDisplayModes modes_;
    SimBuiltinBrightness builtin_;
    SimDisplayI2CChannels i2c_;
    SimGammaTables tables_;
    SimBoostOverlays overlays_;
    SimGrayscale grayscale_;
    DisplayGammaController gamma_;
    EDRBoostOverlay overlay_;
    mutable DisplayBrightnessEngine engine_;
    DisplayVisualModesController visualModes_;
};

}  // namespace orv
