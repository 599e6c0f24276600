#include "Displays/DisplayBrightnessController.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// What a row shows for a display whose level cannot be read.
constexpr float kAssumedLevel = 0.5F;

}  // namespace

DisplayBrightnessController::DisplayBrightnessController(Services services)
    : screens_(services.screens),
      modes_(services.modes),
      builtin_(services.builtin),
      engine_(services.engine),
      overlay_(services.overlay),
      settings_(services.settings),
      mainQueue_(services.mainQueue),
      clock_(services.clock),
      texts_(services.texts),
      machine_(std::move(services.machine)),
      background_(std::move(services.background)) {
    auto refreshLater = [this, alive = std::weak_ptr<int>(alive_)](const Notification&) {
        mainQueue_.async([this, alive] {
            if (alive.lock()) {
                refresh();
            }
        });
    };
    displaysChanged_ = services.notifications.addObserver(kDisplaysChangedNotification, nullptr, refreshLater);
    screenParametersChanged_ =
        services.notifications.addObserver(kScreenParametersChangedNotification, nullptr, refreshLater);
    refresh();
}

void DisplayBrightnessController::refresh() {
    isLoading.set(true);
    const std::vector<DisplayScreen> screens = screens_.screens();
    const auto builtin = std::ranges::find_if(screens, &DisplayScreen::isBuiltin);
    const DisplayId primary = builtin != screens.end() ? builtin->id : screens_.mainDisplay();
    const bool boostPermitted = settings_.edrBoostEnabled();

    std::vector<Row> rows;
    for (const DisplayScreen& screen : screens) {
        const bool canBoost = screen.headroom && screen.headroom->potential > 1.0F;
        const float maxBoost = boostPermitted && canBoost ? 1.0F : 0.0F;
        // Turning the boost off ends every boost here.
        if (maxBoost == 0.0F) {
            overlay_.remove(screen.id);
        }
        // Names are looked up here: the string tables belong to the main thread.
        rows.push_back(
            {screen,
             DisplayNaming::displayName(screen.localizedName, screen.isBuiltin, screen.id == primary, machine_, texts_),
             maxBoost});
    }
    background_([this, alive = std::weak_ptr<int>(alive_), rows = std::move(rows), &modes = modes_, &builtin = builtin_,
                 &engine = engine_, &mainQueue = mainQueue_] {
        auto built = std::make_shared<Built>(build(rows, modes, builtin, engine));
        mainQueue.async([this, alive, built] {
            if (!alive.lock()) {
                return;
            }
            displays.set(std::move(built->displays));
            cgModes_ = std::move(built->modes);
            isLoading.set(false);
        });
    });
}

DisplayBrightnessController::Built DisplayBrightnessController::build(const std::vector<Row>& rows,
                                                                      DisplayModes& displayModes,
                                                                      BuiltinBrightness& builtin,
                                                                      DisplayBrightnessEngine& engine) {
    Built built;
    for (const Row& row : rows) {
        const DisplayId id = row.screen.id;
        const auto modes = DisplayModeEngine::modes(displayModes, id);
        Display display;
        display.id = id;
        display.name = row.name;
        display.isBuiltin = row.screen.isBuiltin;
        std::vector<DisplayModeEngine::ModeInfo> infos;
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const auto& info = modes[i].second;
            display.modes.push_back({static_cast<int>(i), info.width, info.height, info.isHiDPI(), info.refresh});
            infos.push_back(info);
            built.modes[id].push_back(modes[i].first);
        }
        display.canBoost = row.screen.headroom && row.screen.headroom->potential > 1.0F;
        display.maxBoost = row.maxBoost;
        display.liveHeadroom = row.screen.headroom ? row.screen.headroom->present : 1.0F;
        const auto level = engine.brightness(id);
        display.controllable = row.screen.isBuiltin ? builtin.canSetBrightness()
                                                    : engine.ddc().sync([&] { return engine.ddc().supportsDDC(id); });
        display.needsPermission = row.screen.isBuiltin && builtin.needsPermission();
        display.value = level ? std::min(display.maxBoost + 1.0F, *level) : kAssumedLevel;
        display.brightnessKnown = level.has_value();
        display.currentModeIndex = DisplayModeEngine::currentModeIndex(displayModes.currentMode(id), infos);
        built.displays.push_back(std::move(display));
    }
    return built;
}

void DisplayBrightnessController::setBrightness(float level, DisplayId display) {
    const auto& rows = displays.get();
    const auto row = std::ranges::find(rows, display, &Display::id);
    const float maxBoost = row != rows.end() ? row->maxBoost : 0.0F;
    float value = std::isnan(level) ? 0.0F : std::clamp(level, 0.0F, maxBoost + 1.0F);
    value = engine_.applyBoostEntryDetent(display, value, clock_.now());
    engine_.rememberSessionBrightness(value, display);
    engine_.setBrightness(value, display, maxBoost);
    updateRow(display, [value](Display& changed) {
        changed.value = value;
        changed.brightnessKnown = true;
    });
}

void DisplayBrightnessController::selectMode(int index, DisplayId display) {
    const auto modes = cgModes_.find(display);
    if (modes == cgModes_.end() || index < 0 || static_cast<std::size_t>(index) >= modes->second.size()) {
        return;
    }
    const DisplayMode mode = modes->second[static_cast<std::size_t>(index)];
    updateRow(display, [index](Display& changed) { changed.currentModeIndex = index; });
    // A refused switch shows only until the next refresh; the screens' change notice refreshes after one.
    modes_.setModePermanently(display, mode);
}

void DisplayBrightnessController::updateRow(DisplayId display, const std::function<void(Display&)>& change) {
    auto rows = displays.get();
    const auto row = std::ranges::find(rows, display, &Display::id);
    if (row == rows.end()) {
        return;
    }
    change(*row);
    displays.set(std::move(rows));
}

}  // namespace orv
