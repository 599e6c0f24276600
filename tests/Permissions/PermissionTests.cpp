#include "Permissions/Permission.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Permission, RawTextsRoundTripAndNothingElseParses) {
    for (const Permission permission : kAllPermissions) {
        EXPECT_EQ(fromString<Permission>(toString(permission)), permission);
    }
    for (const PermissionStatus status : kAllPermissionStatuses) {
        EXPECT_EQ(fromString<PermissionStatus>(toString(status)), status);
    }
    EXPECT_EQ(toString(Permission::inputMonitoring), "inputMonitoring");
    EXPECT_EQ(toString(PermissionStatus::notDetermined), "notDetermined");
    for (const char* text : {"", "Accessibility", "input_monitoring", "Granted", "notdetermined", "denied "}) {
        EXPECT_EQ(fromString<Permission>(text), std::nullopt) << text;
        EXPECT_EQ(fromString<PermissionStatus>(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace orv
