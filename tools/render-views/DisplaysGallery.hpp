#pragma once

#include "KitGallery.hpp"

#include "App/DisplayServices.hpp"
#include "App/Simulated/SimulatedDisplayPlatform.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <memory>

namespace orv {

class SettingsPageRegistry;

// A simulated desk for the Brightness page: a MacBook's built-in panel with boost headroom, a monitor that
// answers DDC/CI and one that answers nothing, the boost allowed and one monitor warmed.
class DisplaysSamples {
public:
    DisplaysSamples();

    // A new display list over the desk, as each page makes its own.
    std::unique_ptr<DisplayBrightnessController> makeController(const LocalizedBundle& texts);
    DisplayVisualModesController& visualModes() { return services_.visualModes(); }
    SettingsStore& settings() { return settings_; }
    // Runs what the list and the visual modes queued, so a page shows its displays rather than detecting.
    void settle() { time_.settle(); }

private:
    SimTime time_;
    SimDisplays displays_;
    NotificationCenter notifications_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    SimulatedDisplayPlatform platform_{displays_};
    DisplayServices services_{platform_.platform(), settings_, notifications_, time_.mainQueue()};
};

// The Brightness page over the sample desk, as the settings window shows it.
void registerBrightnessPage(SettingsPageRegistry& pages, DisplaysSamples& samples);

// The Brightness page while detecting and with its displays, and a display row in each of its states.
// `texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> displaysGallery(const LocalizedBundle& texts, DisplaysSamples& samples);

}  // namespace orv
