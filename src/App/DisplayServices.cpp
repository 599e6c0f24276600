#include "App/DisplayServices.hpp"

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

DisplayServices::DisplayServices(DisplayPlatform platform, SettingsStore& settings, NotificationCenter& notifications,
                                 MainQueue& mainQueue)
    : platform_(std::move(platform)),
      settings_(settings),
      notifications_(notifications),
      mainQueue_(mainQueue),
      gamma_(platform_.tables, mainQueue),
      overlay_(platform_.overlays, mainQueue),
      engine_({.screens = platform_.screens,
               .builtin = platform_.builtin,
               .i2c = platform_.i2c,
               .gamma = gamma_,
               .overlay = overlay_,
               .mainQueue = mainQueue,
               .notifications = notifications,
               .ddcWait = platform_.ddcWait}),
      visualModes_({.settings = settings,
                    .gamma = gamma_,
                    .grayscale = platform_.grayscale,
                    .screens = platform_.screens,
                    .notifications = notifications,
                    .mainQueue = mainQueue}),
      rows_(platform_.readsRowsInBackground ? std::make_unique<SerialQueue>("com.orvelandis.displays.rows") : nullptr) {
}

std::unique_ptr<DisplayBrightnessController> DisplayServices::makeBrightnessController(const LocalizedBundle& texts,
                                                                                       const ClockProtocol& clock,
                                                                                       MachineModel machine) {
    DisplayBrightnessController::BackgroundRunner background = [](std::function<void()> work) { work(); };
    if (rows_) {
        background = [rows = rows_.get()](std::function<void()> work) { rows->async(std::move(work)); };
    }
    return std::make_unique<DisplayBrightnessController>(
        DisplayBrightnessController::Services{.screens = platform_.screens,
                                              .modes = platform_.modes,
                                              .builtin = platform_.builtin,
                                              .engine = engine_,
                                              .overlay = overlay_,
                                              .settings = settings_,
                                              .notifications = notifications_,
                                              .mainQueue = mainQueue_,
                                              .clock = clock,
                                              .texts = texts,
                                              .machine = std::move(machine),
                                              .background = std::move(background)});
}

std::vector<StatusMenuScreen> DisplayServices::screens() const {
    std::vector<StatusMenuScreen> screens;
    for (const DisplayScreen& screen : platform_.screens.screens()) {
        screens.push_back(
            {screen.id, screen.localizedName, screen.isBuiltin, screen.headroom && screen.headroom->potential > 1.0F});
    }
    return screens;
}

bool DisplayServices::isBrightnessControllable(DisplayID display) const {
    if (platform_.screens.isBuiltin(display)) {
        return platform_.builtin.canSetBrightness();
    }
    // The DDC queue alone touches the buses and their caches.
    return engine_.ddc().sync([this, display] { return engine_.ddc().supportsDDC(display); });
}

float DisplayServices::applyBoostEntryDetent(DisplayID display, float value, double now) {
    return engine_.applyBoostEntryDetent(display, value, Date{now});
}

void DisplayServices::setBrightness(DisplayID display, float value, float boostHeadroom) {
    engine_.rememberSessionBrightness(value, display);
    engine_.setBrightness(value, display, boostHeadroom);
}

std::vector<StatusMenuDisplayMode> DisplayServices::modes(DisplayID display) const {
    std::vector<StatusMenuDisplayMode> modes;
    for (const auto& [mode, info] : DisplayModeEngine::modes(platform_.modes, display)) {
        modes.push_back(menuMode(mode));
    }
    return modes;
}

std::optional<StatusMenuDisplayMode> DisplayServices::currentMode(DisplayID display) const {
    const std::optional<DisplayMode> current = platform_.modes.currentMode(display);
    return current ? std::optional(menuMode(*current)) : std::nullopt;
}

bool DisplayServices::setMode(DisplayID display, const StatusMenuDisplayMode& mode) {
    const auto usable = DisplayModeEngine::modes(platform_.modes, display);
    const auto found = std::ranges::find_if(usable, [&mode](const auto& entry) { return sameSize(entry.first, mode); });
    return found != usable.end() && platform_.modes.setModePermanently(display, found->first);
}

}  // namespace orv
