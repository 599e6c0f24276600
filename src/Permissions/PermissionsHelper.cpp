#include "Permissions/PermissionsHelper.hpp"

#include "Support/AppIdentity.hpp"

#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::string_view kResetToolPath = "/usr/bin/tccutil";
// The reset tool's service name for every privacy entry of a program at once.
constexpr std::string_view kAllServices = "All";

std::string_view settingsPaneUrl(Permission permission) {
    switch (permission) {
        case Permission::accessibility:
            return "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
        case Permission::inputMonitoring:
            return "x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent";
    }
    return "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
}

std::string_view resetServiceName(Permission permission) {
    switch (permission) {
        case Permission::accessibility: return "Accessibility";
        case Permission::inputMonitoring: return "ListenEvent";
    }
    return "Accessibility";
}

// The identifier the reset tool is given. A bundle without one (or with an empty one, which the tool
// could take for "every program") falls back to ours.
std::string resetIdentifier(const ApplicationProcess& application) {
    const std::optional<std::string> identifier = application.bundleIdentifier();
    return identifier && !identifier->empty() ? *identifier : std::string(kBundleIdentifier);
}

std::optional<int> runResetTool(ProcessLauncher& launcher, const ApplicationProcess& application,
                                std::string_view service) {
    return launcher.run(kResetToolPath, {"reset", std::string(service), resetIdentifier(application)});
}

}  // namespace

PermissionStatus PermissionsHelper::accessibilityStatus(PrivacyPermissions& privacy, bool prompt) {
    if (prompt) {
        return privacy.isProcessTrusted(true) ? PermissionStatus::granted : PermissionStatus::denied;
    }
    return privacy.readSystemWideRole() == AccessibilityReadResult::apiDisabled ? PermissionStatus::denied
                                                                                : PermissionStatus::granted;
}

PermissionStatus PermissionsHelper::inputMonitoringStatus(PrivacyPermissions& privacy) {
    switch (privacy.listenEventAccess()) {
        case PrivacyAccess::granted: return PermissionStatus::granted;
        case PrivacyAccess::undecided: return PermissionStatus::notDetermined;
        case PrivacyAccess::denied: return PermissionStatus::denied;
    }
    return PermissionStatus::denied;
}

void PermissionsHelper::requestAccessibility(PrivacyPermissions& privacy) {
    privacy.isProcessTrusted(true);
}

bool PermissionsHelper::requestInputMonitoring(PrivacyPermissions& privacy) {
    return privacy.requestListenEventAccess();
}

void PermissionsHelper::openSettings(Workspace& workspace, Permission permission) {
    workspace.openUrl(settingsPaneUrl(permission));
}

bool PermissionsHelper::resetPermission(ProcessLauncher& launcher, const ApplicationProcess& application,
                                        Permission permission) {
    return runResetTool(launcher, application, resetServiceName(permission)) == 0;
}

void PermissionsHelper::resetAllAndRelaunch(ProcessLauncher& launcher, ApplicationProcess& application) {
    runResetTool(launcher, application, kAllServices);
    relaunch(launcher, application);
}

void PermissionsHelper::relaunch(ProcessLauncher& launcher, ApplicationProcess& application) {
    // The new instance starts only after this one has gone, so two never run side by side.
    launcher.launchAfterExit(application.processIdentifier(), application.executablePath(),
                             application.launchArguments());
    application.terminate();
}

void PermissionsHelper::revealBundleInFinder(Workspace& workspace, const ApplicationProcess& application) {
    workspace.revealInFileViewer(application.bundlePath());
}

}  // namespace orv
