#pragma once

#include "Permissions/Permission.hpp"
#include "Support/Signal.hpp"

namespace orv {

// What the settings window reads from the central controller and asks of it. The controller publishes
// every value; views subscribe and redraw, and never write them.
class SettingsWindowModel {
public:
    virtual ~SettingsWindowModel() = default;

    // Both `denied` until the permissions watcher's first reading.
    virtual Observable<PermissionStatus>& accessibilityStatus() = 0;
    virtual Observable<PermissionStatus>& inputMonitoringStatus() = 0;
    // The watcher's latest verdict that a permission is missing; false until its first reading.
    virtual Observable<bool>& permissionsNeeded() = 0;
    // True while the keyboard event tap is installed, which may be so with correction off.
    virtual Observable<bool>& isMonitorRunning() = 0;

    // Stores the on/off setting and applies what it means for the event tap. With `announce`, switching on
    // while a permission is missing brings the Permissions page forward.
    virtual void setEnabled(bool enabled, bool announce) = 0;
};

}  // namespace orv
