#include "Permissions/PermissionsHelper.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Prompt = SimPrivacyPermissions::Prompt;
using Launch = SimProcessLauncher::Launch;
using Arguments = std::vector<std::string>;

const std::filesystem::path kResetTool = "/usr/bin/tccutil";

TEST(PermissionsHelper, AccessibilityCheckWithoutPromptDeniesOnlyARefusedRead) {
    struct Case {
        const char* name;
        PrivacyAccess access;
        std::optional<AccessibilityReadResult> readOverride;
        PermissionStatus expected;
    };
    const Case cases[] = {
        {"trusted", PrivacyAccess::granted, std::nullopt, PermissionStatus::granted},
        {"switched off", PrivacyAccess::denied, std::nullopt, PermissionStatus::denied},
        {"never asked", PrivacyAccess::undecided, std::nullopt, PermissionStatus::denied},
        {"refused read while trusted", PrivacyAccess::granted, AccessibilityReadResult::apiDisabled,
         PermissionStatus::denied},
        {"read cannot complete", PrivacyAccess::denied, AccessibilityReadResult::cannotComplete,
         PermissionStatus::granted},
        {"read fails otherwise", PrivacyAccess::denied, AccessibilityReadResult::failure, PermissionStatus::granted},
    };
    for (const Case& c : cases) {
        SimPrivacyPermissions privacy;
        privacy.setAccessibility(c.access);
        privacy.setRoleReadOverride(c.readOverride);
        EXPECT_EQ(PermissionsHelper::accessibilityStatus(privacy, false), c.expected) << c.name;
        EXPECT_TRUE(privacy.prompts().empty()) << c.name;
    }
}

TEST(PermissionsHelper, AccessibilityCheckWithPromptAsksOnlyAnUntrustedProgram) {
    struct Case {
        PrivacyAccess access;
        PermissionStatus expected;
        std::vector<Prompt> prompts;
    };
    const Case cases[] = {
        {PrivacyAccess::granted, PermissionStatus::granted, {}},
        {PrivacyAccess::denied, PermissionStatus::denied, {Prompt::accessibility}},
        {PrivacyAccess::undecided, PermissionStatus::denied, {Prompt::accessibility}},
    };
    for (const Case& c : cases) {
        SimPrivacyPermissions checked;
        checked.setAccessibility(c.access);
        EXPECT_EQ(PermissionsHelper::accessibilityStatus(checked, true), c.expected);
        EXPECT_EQ(checked.prompts(), c.prompts);

        SimPrivacyPermissions requested;
        requested.setAccessibility(c.access);
        PermissionsHelper::requestAccessibility(requested);
        EXPECT_EQ(requested.prompts(), c.prompts);
    }
}

TEST(PermissionsHelper, InputMonitoringCheckNeverPromptsAndRequestPromptsOnlyWhileUndecided) {
    struct Case {
        PrivacyAccess access;
        PermissionStatus status;
        bool requestAnswer;
        std::vector<Prompt> prompts;
        PermissionStatus statusAfterRequest;
    };
    const Case cases[] = {
        {PrivacyAccess::granted, PermissionStatus::granted, true, {}, PermissionStatus::granted},
        {PrivacyAccess::denied, PermissionStatus::denied, false, {}, PermissionStatus::denied},
        {PrivacyAccess::undecided,
         PermissionStatus::notDetermined,
         false,
         {Prompt::inputMonitoring},
         PermissionStatus::denied},
    };
    for (const Case& c : cases) {
        SimPrivacyPermissions privacy;
        privacy.setInputMonitoring(c.access);
        EXPECT_EQ(PermissionsHelper::inputMonitoringStatus(privacy), c.status);
        EXPECT_TRUE(privacy.prompts().empty());
        EXPECT_EQ(PermissionsHelper::requestInputMonitoring(privacy), c.requestAnswer);
        EXPECT_EQ(privacy.prompts(), c.prompts);
        EXPECT_EQ(PermissionsHelper::inputMonitoringStatus(privacy), c.statusAfterRequest);
    }
}

class PermissionsHelperActions : public ::testing::Test {
protected:
    SimProcessLauncher launcher;
    SimApplicationProcess application;
    SimWorkspace workspace;
    LogCapture log;

    Launch relaunchOf(const SimApplicationProcess& app, bool started = true) const {
        return Launch{app.executablePath(), {}, app.processIdentifier(), started};
    }
};

TEST_F(PermissionsHelperActions, OpenSettingsOpensThePermissionsPane) {
    PermissionsHelper::openSettings(workspace, Permission::accessibility);
    PermissionsHelper::openSettings(workspace, Permission::inputMonitoring);
    EXPECT_EQ(
        workspace.openedUrls(),
        (std::vector<std::string>{"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility",
                                  "x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent"}));
    EXPECT_TRUE(launcher.launches().empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(PermissionsHelperActions, ResetPermissionRunsTheToolWithOneArgumentPerWord) {
    struct Case {
        const char* name;
        Permission permission;
        std::optional<std::string> bundleIdentifier;
        std::optional<int> exitStatus;  // nothing: the tool cannot be started
        Arguments arguments;
        bool expected;
    };
    const Case cases[] = {
        {"accessibility",
         Permission::accessibility,
         "com.orvelandis.menubar",
         0,
         {"reset", "Accessibility", "com.orvelandis.menubar"},
         true},
        {"input monitoring is the listen-event service",
         Permission::inputMonitoring,
         "com.example.build",
         0,
         {"reset", "ListenEvent", "com.example.build"},
         true},
        {"bundle without identifier",
         Permission::inputMonitoring,
         std::nullopt,
         0,
         {"reset", "ListenEvent", "com.orvelandis.menubar"},
         true},
        {"empty identifier never resets every program",
         Permission::accessibility,
         "",
         0,
         {"reset", "Accessibility", "com.orvelandis.menubar"},
         true},
        {"identifier with blanks stays one argument",
         Permission::accessibility,
         "com.example.odd name; rm -rf",
         0,
         {"reset", "Accessibility", "com.example.odd name; rm -rf"},
         true},
        {"tool fails",
         Permission::accessibility,
         "com.orvelandis.menubar",
         1,
         {"reset", "Accessibility", "com.orvelandis.menubar"},
         false},
        {"tool cannot start",
         Permission::inputMonitoring,
         "com.orvelandis.menubar",
         std::nullopt,
         {"reset", "ListenEvent", "com.orvelandis.menubar"},
         false},
    };
    for (const Case& c : cases) {
        SimProcessLauncher caseLauncher;
        caseLauncher.setOutcome(kResetTool, c.exitStatus);
        application.setBundleIdentifier(c.bundleIdentifier);
        EXPECT_EQ(PermissionsHelper::resetPermission(caseLauncher, application, c.permission), c.expected) << c.name;
        EXPECT_EQ(caseLauncher.launches(),
                  (std::vector<Launch>{{kResetTool, c.arguments, std::nullopt, c.exitStatus.has_value()}}))
            << c.name;
    }
    EXPECT_EQ(application.terminateRequests(), 0);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(PermissionsHelperActions, RelaunchStartsOurExecutableAfterThisProcessExitsAndQuits) {
    struct Case {
        const char* name;
        std::filesystem::path executable;
        bool canStart;
        std::vector<std::string> arguments = {};
    };
    const Case cases[] = {
        {"installed", "/Applications/Orvelandis.app/Contents/MacOS/Orvelandis", true},
        {"path with blanks and shell characters stays one path",
         "/Users/a b/\"$HOME\" `x` \\/Orvelandis.app/Contents/MacOS/Orvelandis", true},
        {"helper cannot start: this instance still quits", "/Applications/Orvelandis.app/Contents/MacOS/Orvelandis",
         false},
        {"started on the simulated desktop: so is the new instance", "/usr/bin/orvelandis", true, {"--simulated"}},
    };
    for (const Case& c : cases) {
        SimProcessLauncher caseLauncher;
        SimApplicationProcess app;
        app.setExecutablePath(c.executable);
        app.setProcessIdentifier(917);
        app.setLaunchArguments(c.arguments);
        if (!c.canStart) {
            caseLauncher.setOutcome(c.executable, std::nullopt);
        }
        PermissionsHelper::relaunch(caseLauncher, app);
        EXPECT_EQ(caseLauncher.launches(), (std::vector<Launch>{{c.executable, c.arguments, 917, c.canStart}}))
            << c.name;
        EXPECT_EQ(app.terminateRequests(), 1) << c.name;
    }
}

TEST_F(PermissionsHelperActions, ResetAllRelaunchesWhateverTheToolDid) {
    for (const std::optional<int> exitStatus : {std::optional<int>(0), std::optional<int>(1), std::optional<int>()}) {
        SimProcessLauncher caseLauncher;
        SimApplicationProcess app;
        app.setBundleIdentifier(std::nullopt);
        caseLauncher.setOutcome(kResetTool, exitStatus);
        PermissionsHelper::resetAllAndRelaunch(caseLauncher, app);
        const std::vector<Launch> expected{
            {kResetTool, {"reset", "All", "com.orvelandis.menubar"}, std::nullopt, exitStatus.has_value()},
            relaunchOf(app),
        };
        EXPECT_EQ(caseLauncher.launches(), expected);
        EXPECT_EQ(app.terminateRequests(), 1);
    }
}

TEST_F(PermissionsHelperActions, RevealShowsTheBundleInTheFileManager) {
    application.setBundlePath("/Users/a b/Apps/Orvelandis.app");
    PermissionsHelper::revealBundleInFinder(workspace, application);
    EXPECT_EQ(workspace.revealedItems(), (std::vector<std::filesystem::path>{"/Users/a b/Apps/Orvelandis.app"}));
    EXPECT_TRUE(workspace.openedUrls().empty());
}

}  // namespace
}  // namespace orv
