#include "App/Simulated/SimulatedDisplayServices.hpp"

#include "Displays/DisplayModeEngine.hpp"

#include <algorithm>

namespace orv {

namespace {

StatusMenuDisplayMode menuMode(const DisplayMode& mode) {
    return {mode.width, mode.height, mode.pixelWidth, mode.pixelHeight, mode.refreshRate};
}

bool sameSize(const DisplayMode& mode, const StatusMenuDisplayMode& wanted) {
    return mode.width == wanted.width && mode.height == wanted.height && mode.pixelWidth == wanted.pixelWidth &&
           mode.pixelHeight == wanted.pixelHeight;
}

}  // namespace

SimulatedDisplayServices::SimulatedDisplayServices(SimDisplays& displays, SettingsStore& settings,
                                                   NotificationCenter& notifications, MainQueue& mainQueue)
    : displays_(displays),
      settings_(settings),
      notifications_(notifications),
      mainQueue_(mainQueue),
      screens_(displays),
      modes_(displays),
      builtin_(displays),
      i2c_(displays),
      tables_(displays),
      overlays_(displays),
      grayscale_(displays),
      gamma_(tables_, mainQueue),
      overlay_(overlays_, mainQueue),
      engine_({.screens = screens_,
               .builtin = builtin_,
               .i2c = i2c_,
               .gamma = gamma_,
               .overlay = overlay_,
               .mainQueue = mainQueue,
               .notifications = notifications,
               .ddcWait = [this](std::chrono::milliseconds pause) { displays_.wait(pause); }}),
      visualModes_({.settings = settings,
                    .gamma = gamma_,
                    .grayscale = grayscale_,
                    .screens = screens_,
                    .notifications = notifications,
                    .mainQueue = mainQueue}) {}

std::unique_ptr<DisplayBrightnessController> SimulatedDisplayServices::makeBrightnessController(
    const LocalizedBundle& texts, const ClockProtocol& clock, MachineModel machine) {
    return std::make_unique<DisplayBrightnessController>(DisplayBrightnessController::Services{
        .screens = screens_,
        .modes = modes_,
        .builtin = builtin_,
        .engine = engine_,
        .overlay = overlay_,
        .settings = settings_,
        .notifications = notifications_,
        .mainQueue = mainQueue_,
        .clock = clock,
        .texts = texts,
        .machine = std::move(machine),
        // The simulated displays answer at once; nothing is worth a thread of its own.
        .background = [](std::function<void()> work) { work(); }});
}

std::vector<StatusMenuScreen> SimulatedDisplayServices::screens() const {
    std::vector<StatusMenuScreen> screens;
    for (const DisplayScreen& screen : screens_.screens()) {
        screens.push_back(
            {screen.id, screen.localizedName, screen.isBuiltin, screen.headroom && screen.headroom->potential > 1.0F});
    }
    return screens;
}

bool SimulatedDisplayServices::isBrightnessControllable(DisplayID display) const {
    return screens_.isBuiltin(display) ? builtin_.canSetBrightness() : engine_.ddc().supportsDDC(display);
}

float SimulatedDisplayServices::applyBoostEntryDetent(DisplayID display, float value, double now) {
    return engine_.applyBoostEntryDetent(display, value, Date{now});
}

void SimulatedDisplayServices::setBrightness(DisplayID display, float value, float boostHeadroom) {
    engine_.rememberSessionBrightness(value, display);
    engine_.setBrightness(value, display, boostHeadroom);
}

std::vector<StatusMenuDisplayMode> SimulatedDisplayServices::modes(DisplayID display) const {
    std::vector<StatusMenuDisplayMode> modes;
    for (const auto& [mode, info] : DisplayModeEngine::modes(modes_, display)) {
        modes.push_back(menuMode(mode));
    }
    return modes;
}

std::optional<StatusMenuDisplayMode> SimulatedDisplayServices::currentMode(DisplayID display) const {
    const std::optional<DisplayMode> current = modes_.currentMode(display);
    return current ? std::optional(menuMode(*current)) : std::nullopt;
}

bool SimulatedDisplayServices::setMode(DisplayID display, const StatusMenuDisplayMode& mode) {
    const auto usable = DisplayModeEngine::modes(modes_, display);
    const auto found = std::ranges::find_if(usable, [&mode](const auto& entry) { return sameSize(entry.first, mode); });
    return found != usable.end() && modes_.setModePermanently(display, found->first);
}

}  // namespace orv
