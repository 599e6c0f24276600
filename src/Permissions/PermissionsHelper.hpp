#pragma once

#include "Permissions/Permission.hpp"
#include "Platform/ApplicationProcess.hpp"
#include "Platform/PrivacyPermissions.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/Workspace.hpp"

namespace orv {

// The permission checks and the actions that help the user grant or repair them. Each operation is
// given the desktop services it uses; none keeps state. Main thread only, like all of their callers.
struct PermissionsHelper {
    // Without prompt, the check shows nothing: only a refused read of the system-wide element counts as
    // denied, so any other failure of that read still counts as granted. With prompt, the system's trust
    // answer decides and an untrusted program gets the system's prompt. Never `notDetermined`.
    static PermissionStatus accessibilityStatus(PrivacyPermissions& privacy, bool prompt);
    // No prompt; `notDetermined` while the user was never asked.
    static PermissionStatus inputMonitoringStatus(PrivacyPermissions& privacy);

    // Asks the system for access; it prompts only where it still may. Callers open the pane next and
    // leave noticing the change to the watcher.
    static void requestAccessibility(PrivacyPermissions& privacy);
    // True when access is granted.
    static bool requestInputMonitoring(PrivacyPermissions& privacy);

    // Brings the privacy settings forward on the permission's pane.
    static void openSettings(Workspace& workspace, Permission permission);

    // Removes the program's privacy entry for the permission so it can be granted afresh (an entry may
    // belong to an earlier build). True when the tool started and exited with status 0.
    static bool resetPermission(ProcessLauncher& launcher, const ApplicationProcess& application,
                                Permission permission);
    // Removes every privacy entry of the program, whatever the tool's outcome relaunches.
    static void resetAllAndRelaunch(ProcessLauncher& launcher, ApplicationProcess& application);
    // Starts a new instance once this one has exited, and quits. Input Monitoring takes effect only in a
    // newly started process. This instance quits even when the new one cannot be launched.
    static void relaunch(ProcessLauncher& launcher, ApplicationProcess& application);

    static void revealBundleInFinder(Workspace& workspace, const ApplicationProcess& application);
};

}  // namespace orv
