#include "Permissions/Permission.hpp"

namespace orv {

std::string_view toString(Permission permission) {
    switch (permission) {
        case Permission::accessibility: return "accessibility";
        case Permission::inputMonitoring: return "inputMonitoring";
    }
    return "accessibility";
}

std::string_view toString(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::granted: return "granted";
        case PermissionStatus::denied: return "denied";
        case PermissionStatus::notDetermined: return "notDetermined";
    }
    return "denied";
}

template <>
std::optional<Permission> fromString<Permission>(std::string_view text) {
    return caseNamed(text, kAllPermissions);
}

template <>
std::optional<PermissionStatus> fromString<PermissionStatus>(std::string_view text) {
    return caseNamed(text, kAllPermissionStatuses);
}

}  // namespace orv
