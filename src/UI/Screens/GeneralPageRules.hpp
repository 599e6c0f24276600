#pragma once

#include "Support/Signal.hpp"
#include "UI/Kit/OVBadgeTone.hpp"

#include <cstddef>
#include <filesystem>
#include <string>

namespace orv {

class LocalizedBundle;

// What the General page shows and does, apart from its widgets. Texts a kit component looks up itself stay
// English; every other text is ready to show.

struct ServiceBadge {
    std::string text;
    OVBadgeTone tone = OVBadgeTone::neutral;

    bool operator==(const ServiceBadge&) const = default;
};

// "Running" only while correction is on and the keyboard event tap is installed: a missing permission
// leaves the tap out although the setting is on.
ServiceBadge serviceBadge(bool isEnabled, bool isMonitorRunning);

// The program's software updates, as the page sees them. Without an update feed and signing key the
// updates are not configured and nothing here acts.
class SoftwareUpdates {
public:
    virtual ~SoftwareUpdates() = default;

    virtual bool isConfigured() const = 0;
    virtual Observable<bool>& canCheckForUpdates() = 0;
    // Always the updater's own flag, also when the updater changes it.
    virtual Observable<bool>& automaticallyChecksForUpdates() = 0;
    // Hands the flag to the updater and publishes what the updater then reports.
    virtual void setAutomaticallyChecksForUpdates(bool value) = 0;
    // The updater shows its own windows.
    virtual void checkForUpdates() = 0;
};

// This desktop has no update framework: updates are never configured.
class NoSoftwareUpdates final : public SoftwareUpdates {
public:
    bool isConfigured() const override { return false; }
    Observable<bool>& canCheckForUpdates() override { return canCheck_; }
    Observable<bool>& automaticallyChecksForUpdates() override { return automaticallyChecks_; }
    void setAutomaticallyChecksForUpdates(bool) override {}
    void checkForUpdates() override {}

private:
    Observable<bool> canCheck_{false};
    Observable<bool> automaticallyChecks_{false};
};

// Without configuration the section says plainly that this build has no updater, rather than offering one.
struct UpdateControls {
    std::string sectionSubtitleKey;
    bool automaticSwitchEnabled = false;
    double automaticSwitchOpacity = 1.0;
    std::string checkHelpKey;
    bool checkButtonDisabled = true;

    bool operator==(const UpdateControls&) const = default;
};

UpdateControls updateControls(bool isConfigured, bool canCheckForUpdates);

// The switch and the button act only while updates are configured (and, for the button, a check may run);
// otherwise they do nothing, whatever a stale control asks.
void setAutomaticUpdateChecks(SoftwareUpdates& updates, bool value);
void checkForUpdatesNow(SoftwareUpdates& updates);

// The learned pairs row's help, filled with the number of pairs.
std::string learnedPairsHelp(std::size_t count, const LocalizedBundle& texts);

// The settings file as the page shows it: under the home folder it starts with "~".
std::string settingsFileHelp(const std::filesystem::path& file, const std::filesystem::path& home);

}  // namespace orv
