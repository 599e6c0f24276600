#pragma once

#include "KitGallery.hpp"
#include "StatusMenuGallery.hpp"

#include "App/DisplayServices.hpp"
#include "App/X11/X11DisplayPlatform.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace orv {

// The displays of an X session as the program's own X11 adapters read them from RandR, over RandR fixtures of
// two machines: the one output Xvfb gives (a desktop whose monitor takes no DDC/CI), and a laptop whose panel
// the system does not let the program set, with a monitor on HDMI. Neither machine's system has grayscale or
// brightness above standard white.
class X11DisplaysSamples {
public:
    enum class Machine { xvfb, laptop };

    explicit X11DisplaysSamples(Machine machine);
    X11DisplaysSamples(const X11DisplaysSamples&) = delete;
    X11DisplaysSamples& operator=(const X11DisplaysSamples&) = delete;

    // A new display list, as each page makes its own.
    std::unique_ptr<DisplayBrightnessController> makeController(const LocalizedBundle& texts);
    DisplayServices& services() { return *services_; }
    SettingsStore& settings() { return settings_; }
    StatusMenuSamples& statusMenu() { return *statusMenu_; }
    // Runs what the list queued, so a page shows its displays rather than detecting.
    void settle() { time_.settle(); }

private:
    // RandR as the fixture has it: its outputs, and nothing that can be set.
    class FixedRandr final : public RandrSession {
    public:
        explicit FixedRandr(std::vector<RandrOutput> outputs) : outputs_(std::move(outputs)) {}
        std::vector<RandrOutput> outputs() override { return outputs_; }
        std::optional<GammaRamps> gamma(RandrXid) override { return std::nullopt; }
        bool setGamma(RandrXid, const GammaRamps&) override { return false; }
        bool setMode(const RandrOutput&, RandrXid) override { return false; }
        Subscription observeChanges(std::function<void()>) override { return {}; }

    private:
        std::vector<RandrOutput> outputs_;
    };

    // A backlight whose level reads but which this user may not write, as on most distributions.
    class GuardedBacklight final : public BuiltinBrightness {
    public:
        bool canSetBrightness() const override { return false; }
        bool needsPermission() const override { return true; }
        std::optional<float> brightness(DisplayId) override { return 0.62F; }
        void setBrightness(DisplayId, float) override {}
    };

    DisplayPlatform renderedPlatform(Machine machine);

    MachineModel machine_;
    SimTime time_;
    NotificationCenter notifications_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    // An empty system folder: no backlight, no DRM connectors, no I2C buses.
    QTemporaryDir emptySystem_;
    FixedRandr randr_;
    X11DisplayPlatform platform_;
    GuardedBacklight guardedBacklight_;
    std::unique_ptr<DisplayServices> services_;
    std::unique_ptr<StatusMenuSamples> statusMenu_;
};

// The Brightness page and the status menu of both machines. `texts` and the samples must outlive the entries.
std::vector<GalleryEntry> x11DisplaysGallery(const LocalizedBundle& texts, X11DisplaysSamples& xvfb,
                                             X11DisplaysSamples& laptop);

}  // namespace orv
