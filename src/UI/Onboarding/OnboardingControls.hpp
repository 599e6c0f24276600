#pragma once

#include "Permissions/Permission.hpp"
#include "Support/Signal.hpp"

namespace orv {

// What the onboarding needs of the central controller: its published permission and tap state, and the
// switches that install the tap and turn correction on or off. Main thread only.
class OnboardingControls {
public:
    virtual ~OnboardingControls() = default;

    // Both `denied` until the permissions watcher's first reading.
    virtual Observable<PermissionStatus>& publishedAccessibilityStatus() = 0;
    virtual Observable<PermissionStatus>& publishedInputMonitoringStatus() = 0;
    // True while a permission is missing; false until the first reading.
    virtual Observable<bool>& publishedPermissionsNeeded() = 0;
    // True while the keyboard event tap is installed.
    virtual Observable<bool>& publishedMonitorRunning() = 0;

    // Tries to install the tap now, when it is wanted and neither permission is still undecided; whether it
    // runs. Success also publishes both permissions as granted.
    virtual bool ensureMonitorRunning() = 0;
    // Stores automatic correction on or off and installs or removes the tap to match.
    virtual void setEnabled(bool enabled, bool announce) = 0;
    // Reads both permissions again now; the new statuses are published before it returns.
    virtual void refreshPermissions() = 0;
};

}  // namespace orv
