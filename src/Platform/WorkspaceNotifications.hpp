#pragma once

namespace orv {

// Posted on the workspace's notification centre, on the main thread, as applications come and go.
inline constexpr const char* kWorkspaceDidLaunchApplicationNotification = "NSWorkspaceDidLaunchApplicationNotification";
inline constexpr const char* kWorkspaceDidTerminateApplicationNotification =
    "NSWorkspaceDidTerminateApplicationNotification";
inline constexpr const char* kWorkspaceDidActivateApplicationNotification =
    "NSWorkspaceDidActivateApplicationNotification";
inline constexpr const char* kWorkspaceDidHideApplicationNotification = "NSWorkspaceDidHideApplicationNotification";
inline constexpr const char* kWorkspaceDidUnhideApplicationNotification = "NSWorkspaceDidUnhideApplicationNotification";

// Posted on the distributed centre when the Dock's preferences changed.
inline constexpr const char* kDockPreferencesChangedNotification = "com.apple.dock.prefchanged";

}  // namespace orv
