#pragma once

#include "Platform/BoostOverlays.hpp"
#include "Platform/BuiltinBrightness.hpp"
#include "Platform/DisplayI2C.hpp"
#include "Platform/DisplayModes.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/GammaTables.hpp"
#include "Platform/Grayscale.hpp"
#include "Platform/Sim/SimDisplays.hpp"

namespace orv {

// The display services over the simulated displays, one thin adapter per interface.

class SimDisplayScreens final : public DisplayScreens {
public:
    explicit SimDisplayScreens(SimDisplays& displays) : displays_(displays) {}
    std::vector<DisplayScreen> screens() override;
    bool isBuiltin(DisplayId display) override;
    // The first screen in the list, as the main display is when nothing else is known.
    DisplayId mainDisplay() override;
    DisplayIdentity identity(DisplayId display) override;
    Subscription observeReconfiguration(ReconfigurationCallback callback) override;

private:
    SimDisplays& displays_;
};

class SimDisplayI2CChannels final : public DisplayI2CChannels {
public:
    explicit SimDisplayI2CChannels(SimDisplays& displays) : displays_(displays) {}
    std::shared_ptr<DisplayI2CChannel> channel(DisplayId display) override;
    int searches() const { return searches_; }

private:
    SimDisplays& displays_;
    int searches_ = 0;
};

class SimBuiltinBrightness final : public BuiltinBrightness {
public:
    explicit SimBuiltinBrightness(SimDisplays& displays) : displays_(displays) {}
    bool canSetBrightness() const override { return available && !permissionRefused; }
    bool needsPermission() const override { return available && permissionRefused; }
    std::optional<float> brightness(DisplayId display) override;
    void setBrightness(DisplayId display, float level) override;

    // False as on a system without the display services.
    bool available = true;
    // True as where the system does not let the program set the level; it can still be read.
    bool permissionRefused = false;

private:
    SimDisplays& displays_;
};

class SimGammaTables final : public GammaTables {
public:
    explicit SimGammaTables(SimDisplays& displays) : displays_(displays) {}
    std::optional<GammaTable> readTable(DisplayId display) override;
    void writeTable(DisplayId display, const GammaTable& table) override;
    void restoreColorProfiles() override { displays_.restoreColorProfiles(); }

private:
    SimDisplays& displays_;
};

class SimDisplayModes final : public DisplayModes {
public:
    explicit SimDisplayModes(SimDisplays& displays) : displays_(displays) {}
    std::optional<std::vector<DisplayMode>> allModes(DisplayId display) override;
    std::optional<DisplayMode> currentMode(DisplayId display) override;
    bool setModePermanently(DisplayId display, const DisplayMode& mode) override;

private:
    SimDisplays& displays_;
};

class SimGrayscale final : public Grayscale {
public:
    explicit SimGrayscale(SimDisplays& displays) : displays_(displays) {}
    bool isAvailable() const override { return displays_.grayscale.has_value(); }
    bool isEnabled() override { return displays_.grayscale.value_or(false); }
    void setEnabled(bool enabled) override;
    int switches() const { return switches_; }

private:
    SimDisplays& displays_;
    int switches_ = 0;
};

class SimBoostOverlays final : public BoostOverlays {
public:
    explicit SimBoostOverlays(SimDisplays& displays) : displays_(displays) {}
    std::optional<ScreenHeadroom> headroom(DisplayId display) override;
    std::unique_ptr<BoostOverlayWindow> makeOverlay(DisplayId display) override;

private:
    SimDisplays& displays_;
};

}  // namespace orv
