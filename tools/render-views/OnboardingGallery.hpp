#pragma once

#include "KitGallery.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Onboarding/OnboardingFlow.hpp"

#include <deque>

namespace orv {

// The simulated desktop the onboarding window is drawn over: each view gets controls of its own, showing
// the permissions as given, whose tap never comes up.
class OnboardingSamples {
public:
    class Controls final : public OnboardingControls {
    public:
        Controls(PermissionStatus accessibility, PermissionStatus inputMonitoring);

        Observable<PermissionStatus>& publishedAccessibilityStatus() override { return accessibility_; }
        Observable<PermissionStatus>& publishedInputMonitoringStatus() override { return inputMonitoring_; }
        Observable<bool>& publishedPermissionsNeeded() override { return permissionsNeeded_; }
        Observable<bool>& publishedMonitorRunning() override { return monitorRunning_; }
        bool ensureMonitorRunning() override { return false; }
        void setEnabled(bool, bool) override {}
        void refreshPermissions() override {}

    private:
        Observable<PermissionStatus> accessibility_;
        Observable<PermissionStatus> inputMonitoring_;
        Observable<bool> permissionsNeeded_;
        Observable<bool> monitorRunning_{false};
    };

    OnboardingSamples() = default;
    OnboardingSamples(const OnboardingSamples&) = delete;
    OnboardingSamples& operator=(const OnboardingSamples&) = delete;

    OnboardingServices services(PermissionStatus accessibility, PermissionStatus inputMonitoring);
    SimTime& time() { return time_; }

private:
    SimTime time_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    SimPrivacyPermissions privacy_;
    SimWorkspace workspace_;
    SimProcessLauncher launcher_;
    SimApplicationProcess application_;
    std::deque<Controls> controls_;
};

// The onboarding window at each step: the chooser on a first run and later, with and without a pick, and
// the typing step with permissions missing, granted and with the relaunch offer, and with them missing where the
// simulated desktop stands in for a session, in `standInTexts`. The texts and `samples` must outlive the entries.
std::vector<GalleryEntry> onboardingGallery(const LocalizedBundle& texts, const LocalizedBundle& standInTexts,
                                            OnboardingSamples& samples);

}  // namespace orv
