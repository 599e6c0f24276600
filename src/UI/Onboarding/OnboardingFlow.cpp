#include "UI/Onboarding/OnboardingFlow.hpp"

#include "Permissions/PermissionsHelper.hpp"
#include "Settings/SettingsStore.hpp"

#include <utility>

namespace orv {

OnboardingFlow::OnboardingFlow(OnboardingServices services, bool configuresStartingModule,
                               std::function<void(OnboardingModule)> onComplete)
    : services_(services),
      configuresStartingModule_(configuresStartingModule),
      onComplete_(std::move(onComplete)),
      lastBothGranted_(bothPermissionsGranted()),
      lastPermissionsNeeded_(controls().publishedPermissionsNeeded().get()) {
    subscriptions_.push_back(
        controls().publishedAccessibilityStatus().subscribe([this](PermissionStatus) { permissionStatusesChanged(); }));
    subscriptions_.push_back(controls().publishedInputMonitoringStatus().subscribe(
        [this](PermissionStatus) { permissionStatusesChanged(); }));
    subscriptions_.push_back(
        controls().publishedPermissionsNeeded().subscribe([this](bool needed) { permissionsNeededChanged(needed); }));
}

OnboardingFlow::~OnboardingFlow() {
    tapInstallTask_.cancel();
}

void OnboardingFlow::select(OnboardingModule module) {
    selectedModule.set(module);
}

void OnboardingFlow::continueWithSelection() {
    const std::optional<OnboardingModule> module = selectedModule.get();
    if (!module) {
        return;
    }
    if (*module == OnboardingModule::typing && configuresStartingModule_) {
        step.set(Step::typingPermissions);
        typingStepAppeared();
    } else {
        complete(*module);
    }
}

void OnboardingFlow::backToTools() {
    step.set(Step::chooseModule);
}

void OnboardingFlow::finishTyping() {
    complete(OnboardingModule::typing);
}

void OnboardingFlow::complete(OnboardingModule module) {
    if (didComplete_) {
        return;
    }
    didComplete_ = true;
    if (configuresStartingModule_) {
        // Before setEnabled: whether the tap is needed also depends on the clipboard history.
        if (module == OnboardingModule::clipboard) {
            services_.settings.setClipboardHistoryEnabled(true);
        }
        const bool typing = module == OnboardingModule::typing;
        // Typing asks for its permissions right here, so switching it on needs no announcement.
        controls().setEnabled(typing, !typing);
        services_.settings.setHasOnboarded(true);
    }
    onComplete_(module);
}

void OnboardingFlow::appeared() {
    if (step.get() == Step::typingPermissions) {
        typingStepAppeared();
    }
}

void OnboardingFlow::disappeared() {
    tapInstallTask_.cancel();
}

void OnboardingFlow::typingStepAppeared() {
    promptForMissingPermissions();
    // A user whose permissions are in order passes straight through.
    if (!controls().publishedPermissionsNeeded().get()) {
        complete(OnboardingModule::typing);
    }
}

void OnboardingFlow::promptForMissingPermissions() {
    if (hasPrompted_) {
        return;
    }
    hasPrompted_ = true;
    for (const Permission permission : kAllPermissions) {
        switch (status(permission)) {
            case PermissionStatus::denied: resetAndRequest(permission); break;
            case PermissionStatus::notDetermined: request(permission); break;
            case PermissionStatus::granted: break;
        }
    }
}

void OnboardingFlow::resetAndRequest(Permission permission) {
    // A refused entry may belong to an earlier build of the program; one reset per window is enough.
    if (autoResetDone_.insert(permission).second) {
        PermissionsHelper::resetPermission(services_.launcher, services_.application, permission);
        controls().refreshPermissions();
    }
    request(permission);
}

void OnboardingFlow::request(Permission permission) {
    if (permission == Permission::accessibility) {
        PermissionsHelper::requestAccessibility(services_.privacy);
    } else {
        PermissionsHelper::requestInputMonitoring(services_.privacy);
    }
}

void OnboardingFlow::grant(Permission permission) {
    if (status(permission) == PermissionStatus::denied) {
        resetAndRequest(permission);
    } else {
        request(permission);
    }
    PermissionsHelper::openSettings(services_.workspace, permission);
}

void OnboardingFlow::relaunch() {
    PermissionsHelper::relaunch(services_.launcher, services_.application);
}

PermissionStatus OnboardingFlow::status(Permission permission) const {
    return permission == Permission::accessibility ? controls().publishedAccessibilityStatus().get()
                                                   : controls().publishedInputMonitoringStatus().get();
}

bool OnboardingFlow::bothPermissionsGranted() const {
    return status(Permission::accessibility) == PermissionStatus::granted &&
           status(Permission::inputMonitoring) == PermissionStatus::granted;
}

void OnboardingFlow::permissionStatusesChanged() {
    const bool bothGranted = bothPermissionsGranted();
    const bool turnedGranted = bothGranted && !lastBothGranted_;
    lastBothGranted_ = bothGranted;
    if (turnedGranted && step.get() == Step::typingPermissions) {
        startTapInstallWait();
    }
}

void OnboardingFlow::permissionsNeededChanged(bool needed) {
    const bool turnedSatisfied = !needed && lastPermissionsNeeded_;
    lastPermissionsNeeded_ = needed;
    if (turnedSatisfied && step.get() == Step::typingPermissions) {
        complete(OnboardingModule::typing);
    }
}

void OnboardingFlow::startTapInstallWait() {
    tapInstallTask_.cancel();
    tapInstallStuck.set(false);
    tapInstallTask_ = startTask(services_.mainQueue, waitForTapInstall());
}

// Granted permissions do not always let the tap in at once, so it is retried for a while. A cancelled wait
// returns without touching the flow, which may be gone by then.
Task<void> OnboardingFlow::waitForTapInstall() {
    if (co_await cancellationRequested()) {
        co_return;
    }
    const MonotonicInstant deadline = services_.clock.now() + kTapInstallTimeout;
    while (services_.clock.now() < deadline) {
        if (controls().ensureMonitorRunning()) {
            co_return;
        }
        if (!co_await sleep(services_.scheduler, kTapInstallRetryInterval)) {
            co_return;
        }
    }
    if (!controls().publishedMonitorRunning().get()) {
        tapInstallStuck.set(true);
    }
}

}  // namespace orv
