#pragma once

#include "Displays/BrightnessPlan.hpp"
#include "Displays/DdcBrightness.hpp"
#include "Displays/DisplayGammaController.hpp"
#include "Displays/EDRBoostOverlay.hpp"
#include "Platform/BuiltinBrightness.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Support/Date.hpp"
#include "Support/MainQueue.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace orv {

// Posted on the main thread after displays were added, removed, enabled or disabled.
inline constexpr const char* kDisplaysChangedNotification = "orvelandisDisplaysChanged";

// Reads and sets the brightness of every display: the panel's own level (display services for a built-in
// panel, DDC/CI for a monitor), gamma dimming below that, and the boost overlay above standard white.
class DisplayBrightnessEngine {
public:
    struct Services {
        DisplayScreens& screens;
        BuiltinBrightness& builtin;
        DisplayI2CChannels& i2c;
        DisplayGammaController& gamma;
        EDRBoostOverlay& overlay;
        MainQueue& mainQueue;
        NotificationCenter& notifications;
        DdcTransport::Wait ddcWait;
    };

    explicit DisplayBrightnessEngine(Services services);
    DisplayBrightnessEngine(const DisplayBrightnessEngine&) = delete;
    DisplayBrightnessEngine& operator=(const DisplayBrightnessEngine&) = delete;

    // Any thread but the DDC queue; may wait for it.
    std::optional<float> brightness(DisplayId display);
    // Holds a level that first passes 100 % at 100 % for a moment, so the slider does not jump into the boost.
    float applyBoostEntryDetent(DisplayId display, float value, Date now);
    void rememberSessionBrightness(float level, DisplayId display);
    // Returns at once; the DDC write and the boost change follow.
    void setBrightness(float level, DisplayId display, float boostHeadroom);
    void handleDisplayReconfiguration();

    DdcBrightness& ddc() { return ddc_; }

private:
    std::optional<float> sessionLevel(DisplayId display);

    DisplayScreens& screens_;
    BuiltinBrightness& builtin_;
    DisplayGammaController& gamma_;
    EDRBoostOverlay& overlay_;
    MainQueue& mainQueue_;
    NotificationCenter& notifications_;

    std::mutex sessionLock_;
    std::map<DisplayId, float> sessionBrightness_;
    std::mutex boostEntryLock_;
    // When each display's level first asked for more than 100 %.
    std::map<DisplayId, Date> boostEntryDetents_;

    std::shared_ptr<int> alive_ = std::make_shared<int>();
    DdcBrightness ddc_;
    Subscription reconfiguration_;
};

}  // namespace orv
