#include "X11DisplaysGallery.hpp"

#include "UI/Displays/BrightnessPage.hpp"

namespace orv {
namespace {

// What Xvfb's RandR gives: one output, "screen", with the screen's own mode and no EDID.
std::vector<RandrOutput> xvfbOutputs() {
    const RandrMode screen{.id = 58, .width = 1280, .height = 800, .refreshRate = 0, .interlaced = false};
    return {{.id = 60,
             .name = "screen",
             .edid = {},
             .crtc = 59,
             .frame = {0, 0, 1280, 800},
             .primary = false,
             .modes = {screen},
             .currentMode = screen.id,
             .gammaSize = 256}};
}

// A laptop's panel on eDP with three modes, and a monitor on HDMI beside it that gives no EDID name.
std::vector<RandrOutput> laptopOutputs() {
    const RandrMode panel{.id = 70, .width = 1920, .height = 1200, .refreshRate = 60.0, .interlaced = false};
    const RandrMode panelSmaller{.id = 71, .width = 1680, .height = 1050, .refreshRate = 60.0, .interlaced = false};
    const RandrMode panelSmallest{.id = 72, .width = 1280, .height = 800, .refreshRate = 60.0, .interlaced = false};
    const RandrMode monitor{.id = 73, .width = 2560, .height = 1440, .refreshRate = 59.95, .interlaced = false};
    return {{.id = 66,
             .name = "eDP-1",
             .edid = {},
             .crtc = 63,
             .frame = {0, 0, 1920, 1200},
             .primary = true,
             .modes = {panel, panelSmaller, panelSmallest},
             .currentMode = panel.id,
             .gammaSize = 1024},
            {.id = 67,
             .name = "HDMI-1",
             .edid = {},
             .crtc = 64,
             .frame = {1920, 0, 2560, 1440},
             .primary = false,
             .modes = {monitor},
             .currentMode = monitor.id,
             .gammaSize = 1024}};
}

}  // namespace

X11DisplaysSamples::X11DisplaysSamples(Machine machine)
    : machine_(machine == Machine::laptop ? MachineModel{"Laptop 14", ""} : MachineModel{"Workstation", ""}),
      randr_(machine == Machine::laptop ? laptopOutputs() : xvfbOutputs()),
      platform_(randr_, {.notifications = notifications_,
                         .savedRamps = defaults_,
                         .sysRoot = emptySystem_.path().toStdString(),
                         .devRoot = emptySystem_.path().toStdString()}),
      services_(
          std::make_unique<DisplayServices>(renderedPlatform(machine), settings_, notifications_, time_.mainQueue())) {
    const PowerSnapshot power = machine == Machine::laptop ? PowerSnapshot{.isBatteryPresent = true,
                                                                           .percentage = 81,
                                                                           .state = ChargeState::discharging,
                                                                           .powerWatts = 7.9,
                                                                           .timeToEmptyMinutes = 402}
                                                           : PowerSnapshot{};
    statusMenu_ = std::make_unique<StatusMenuSamples>(
        *services_, StatusMenuMachine{machine_.modelName, "", machine_.modelName}, power);
}

// As the program has it, but read in place so the renders need no thread, and on the laptop its panel's
// backlight guarded as a distribution leaves it.
DisplayPlatform X11DisplaysSamples::renderedPlatform(Machine machine) {
    DisplayPlatform rendered = platform_.platform();
    rendered.readsRowsInBackground = false;
    if (machine == Machine::laptop) {
        return {.screens = rendered.screens,
                .modes = rendered.modes,
                .builtin = guardedBacklight_,
                .i2c = rendered.i2c,
                .tables = rendered.tables,
                .overlays = rendered.overlays,
                .grayscale = rendered.grayscale,
                .ddcWait = rendered.ddcWait,
                .readsRowsInBackground = false,
                .hasGrayscaleMode = rendered.hasGrayscaleMode};
    }
    return rendered;
}

std::unique_ptr<DisplayBrightnessController> X11DisplaysSamples::makeController(const LocalizedBundle& texts) {
    return services_->makeBrightnessController(texts, time_.clock(), machine_);
}

std::vector<GalleryEntry> x11DisplaysGallery(const LocalizedBundle& texts, X11DisplaysSamples& xvfb,
                                             X11DisplaysSamples& laptop) {
    const auto page = [&texts](X11DisplaysSamples& samples) {
        return [&texts, &samples] {
            auto* view =
                new BrightnessScreenView(texts, samples.makeController(texts), samples.services().visualModes(),
                                         samples.settings(), samples.services().hasGrayscaleMode());
            samples.settle();
            return static_cast<QWidget*>(view);
        };
    };
    return {
        {"brightness-page-x11", QSize(640, 700), page(xvfb)},
        {"brightness-page-x11-laptop", QSize(640, 1000), page(laptop)},
        statusMenuEntry("status-menu-x11", texts, xvfb.statusMenu()),
        statusMenuEntry("status-menu-x11-laptop", texts, laptop.statusMenu()),
    };
}

}  // namespace orv
