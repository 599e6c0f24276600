#pragma once

#include "Support/EnumStrings.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orv {

// The two privacy permissions the keyboard event tap and text insertion cannot do without.
enum class Permission { accessibility, inputMonitoring };

inline constexpr std::array<Permission, 2> kAllPermissions{Permission::accessibility, Permission::inputMonitoring};

// `denied` covers refused, switched off and, for Accessibility, not trusted. `notDetermined` occurs for
// Input Monitoring only: the user has never been asked.
enum class PermissionStatus { granted, denied, notDetermined };

inline constexpr std::array<PermissionStatus, 3> kAllPermissionStatuses{
    PermissionStatus::granted, PermissionStatus::denied, PermissionStatus::notDetermined};

// The raw texts: "accessibility", "inputMonitoring"; "granted", "denied", "notDetermined".
std::string_view toString(Permission permission);
std::string_view toString(PermissionStatus status);
template <>
std::optional<Permission> fromString<Permission>(std::string_view text);
template <>
std::optional<PermissionStatus> fromString<PermissionStatus>(std::string_view text);

}  // namespace orv
