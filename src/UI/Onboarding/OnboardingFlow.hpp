#pragma once

#include "Permissions/Permission.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Signal.hpp"
#include "Support/Task.hpp"
#include "UI/Onboarding/OnboardingControls.hpp"
#include "UI/Onboarding/OnboardingModule.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv {

class ApplicationProcess;
class MainQueue;
class PrivacyPermissions;
class ProcessLauncher;
class Scheduler;
class SettingsStore;
class Workspace;

// What the onboarding acts on. All must outlive the flow.
struct OnboardingServices {
    OnboardingControls& controls;
    SettingsStore& settings;
    PrivacyPermissions& privacy;
    Workspace& workspace;
    ProcessLauncher& launcher;
    ApplicationProcess& application;
    MainQueue& mainQueue;
    Scheduler& scheduler;
    const MonotonicClock& clock;
};

// The state and actions behind the onboarding window: a choice of starting tool and, when a new user picks
// typing, a step that asks for both permissions and waits for the keyboard event tap. On a first run the
// choice switches the tools and marks the user onboarded; later it only names the page to open. The flow
// ends once, through `onComplete`. Main thread only.
class OnboardingFlow {
public:
    enum class Step { chooseModule, typingPermissions };

    // The tap is retried for this long after both permissions turn granted before a relaunch is offered.
    static constexpr MonotonicDuration kTapInstallTimeout = std::chrono::seconds(5);
    static constexpr TimeInterval kTapInstallRetryInterval = 0.4;

    // `configuresStartingModule` is true on a first run. `onComplete` receives the module whose settings page
    // opens next; it may close the window but must leave the flow alive until it returns.
    OnboardingFlow(OnboardingServices services, bool configuresStartingModule,
                   std::function<void(OnboardingModule)> onComplete);
    ~OnboardingFlow();
    OnboardingFlow(const OnboardingFlow&) = delete;
    OnboardingFlow& operator=(const OnboardingFlow&) = delete;

    Observable<Step> step{Step::chooseModule};
    // Nothing until a card is picked; nothing clears it afterwards.
    Observable<std::optional<OnboardingModule>> selectedModule;
    // The tap did not come up although both permissions read granted: a relaunch is offered.
    Observable<bool> tapInstallStuck{false};

    bool configuresStartingModule() const { return configuresStartingModule_; }
    bool didComplete() const { return didComplete_; }
    OnboardingControls& controls() const { return services_.controls; }

    void select(OnboardingModule module);
    // The chooser's continue button: the typing step for a new user picking typing, otherwise the end.
    void continueWithSelection();
    // The typing step's way back; the selection, the prompts already made and a running wait stay.
    void backToTools();
    // "Skip for now" and "Finish setup" of the typing step: both finish with typing, whatever the permissions.
    void finishTyping();
    // A permission row's button: request the permission, resetting a refused entry first, and open its pane.
    void grant(Permission permission);
    void relaunch();

    // The window showed or hid the flow's view.
    void appeared();
    void disappeared();

private:
    void complete(OnboardingModule module);
    void typingStepAppeared();
    void promptForMissingPermissions();
    void resetAndRequest(Permission permission);
    void request(Permission permission);
    PermissionStatus status(Permission permission) const;
    bool bothPermissionsGranted() const;
    void permissionStatusesChanged();
    void permissionsNeededChanged(bool needed);
    void startTapInstallWait();
    Task<void> waitForTapInstall();

    OnboardingServices services_;
    const bool configuresStartingModule_;
    std::function<void(OnboardingModule)> onComplete_;
    bool didComplete_ = false;
    bool hasPrompted_ = false;
    std::set<Permission> autoResetDone_;
    TaskHandle tapInstallTask_;
    // The reactions act on changes only; these are the values last seen.
    bool lastBothGranted_;
    bool lastPermissionsNeeded_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
