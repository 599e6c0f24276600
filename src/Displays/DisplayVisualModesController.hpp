#pragma once

#include "Displays/DisplayGammaController.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Grayscale.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <map>
#include <memory>
#include <string>

namespace orv {

// The warm tone and inversion the user chose per display, kept under a key that finds the monitor again
// after a restart and applied through the gamma tables, and the system-wide grayscale switch, which the
// program turns off at quit only when it turned it on. Main thread only.
class DisplayVisualModesController {
public:
    struct Services {
        SettingsStore& settings;
        DisplayGammaController& gamma;
        Grayscale& grayscale;
        DisplayScreens& screens;
        NotificationCenter& notifications;
        MainQueue& mainQueue;
    };

    explicit DisplayVisualModesController(Services services);
    DisplayVisualModesController(const DisplayVisualModesController&) = delete;
    DisplayVisualModesController& operator=(const DisplayVisualModesController&) = delete;

    // The connected displays' treatments.
    Observable<std::map<DisplayId, DisplayVisualModeSettings>> displayModes;
    Observable<bool> grayscaleEnabled;
    Observable<bool> grayscaleAvailable;

    // Once launching has finished: applies the stored treatments, once per run.
    void start();
    // Re-reads the stored treatments of the connected displays, applying them when asked, and the grayscale
    // setting.
    void reload(bool apply);
    DisplayVisualModeSettings visualMode(DisplayId display);
    void setVisualMode(DisplayId display, float warmth, bool inverted);
    void setGrayscale(bool enabled);
    void restoreGrayscaleIfSetByApp();
    // Re-applies a second after the system wakes.
    void systemDidWake();

    std::string displayKey(DisplayId display);

private:
    void applyDisplay(DisplayId display, float warmth, bool inverted);
    void applyGrayscale(bool enabled, bool force);
    void reloadLater(double delaySeconds);

    SettingsStore& settings_;
    DisplayGammaController& gamma_;
    Grayscale& grayscale_;
    DisplayScreens& screens_;
    MainQueue& mainQueue_;
    bool didStart_ = false;
    bool grayscaleSetTrueByApp_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    Subscription displaysChanged_;
};

}  // namespace orv
