#pragma once

#include "Displays/DisplayBrightnessEngine.hpp"
#include "Displays/DisplayModeEngine.hpp"
#include "Displays/DisplayNaming.hpp"
#include "Platform/DisplayModes.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/Clock.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv {

// The connected displays behind a brightness page or panel: names, brightness, boost allowance and modes.
// Each page makes its own and keeps it while shown. Main thread; rows are built on the background runner,
// since reading a monitor waits on the DDC queue.
class DisplayBrightnessController {
public:
    struct ModeOption {
        int id = 0;
        int width = 0;
        int height = 0;
        bool isHiDPI = false;
        int refresh = 0;

        bool operator==(const ModeOption&) const = default;
    };

    struct Display {
        DisplayId id = 0;
        std::string name;
        bool isBuiltin = false;
        bool controllable = false;
        // 0 to 1 + maxBoost.
        float value = 0.5F;
        // Read from the display or set through this controller; otherwise value is a guess.
        bool brightnessKnown = false;
        bool canBoost = false;
        // 1 when the boost is allowed and the screen can show it, else 0.
        float maxBoost = 0;
        float liveHeadroom = 1;
        std::vector<ModeOption> modes;
        int currentModeIndex = 0;
        // Not controllable because the system does not let the program set the built-in panel's level.
        bool needsPermission = false;

        bool operator==(const Display&) const = default;
    };

    using BackgroundRunner = std::function<void(std::function<void()>)>;

    struct Services {
        DisplayScreens& screens;
        DisplayModes& modes;
        BuiltinBrightness& builtin;
        DisplayBrightnessEngine& engine;
        EDRBoostOverlay& overlay;
        const SettingsStore& settings;
        NotificationCenter& notifications;
        MainQueue& mainQueue;
        const ClockProtocol& clock;
        const LocalizedBundle& texts;
        MachineModel machine;
        BackgroundRunner background;
    };

    // Starts detecting the displays at once.
    explicit DisplayBrightnessController(Services services);
    DisplayBrightnessController(const DisplayBrightnessController&) = delete;
    DisplayBrightnessController& operator=(const DisplayBrightnessController&) = delete;

    Observable<std::vector<Display>> displays;
    // True from creation and during each refresh, until its rows are published.
    Observable<bool> isLoading{true};

    void refresh();
    // The slider of a row: clamped to the row's range, held at 100 % on the way into the boost.
    void setBrightness(float level, DisplayId display);
    // Switches the display to a mode of its row for good; an index outside the row's modes does nothing.
    void selectMode(int index, DisplayId display);

private:
    struct Row {
        DisplayScreen screen;
        std::string name;
        float maxBoost = 0;
    };
    struct Built {
        std::vector<Display> displays;
        std::map<DisplayId, std::vector<DisplayMode>> modes;
    };

    // Runs on the background runner, so it reaches only the long-lived services, never the controller.
    static Built build(const std::vector<Row>& rows, DisplayModes& modes, BuiltinBrightness& builtin,
                       DisplayBrightnessEngine& engine);
    void updateRow(DisplayId display, const std::function<void(Display&)>& change);

    DisplayScreens& screens_;
    DisplayModes& modes_;
    BuiltinBrightness& builtin_;
    DisplayBrightnessEngine& engine_;
    EDRBoostOverlay& overlay_;
    const SettingsStore& settings_;
    MainQueue& mainQueue_;
    const ClockProtocol& clock_;
    const LocalizedBundle& texts_;
    MachineModel machine_;
    BackgroundRunner background_;

    std::map<DisplayId, std::vector<DisplayMode>> cgModes_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    Subscription displaysChanged_;
    Subscription screenParametersChanged_;
};

}  // namespace orv
