#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

TEST(PermissionRowTest, StatusChoosesBadgeAndButton) {
    const std::vector<std::pair<PermissionStatus, PermissionStatusLook>> cases = {
        {PermissionStatus::granted, {"Granted", OVBadgeTone::green, "Open settings", OVButtonStyle::standard}},
        {PermissionStatus::denied, {"Needs review", OVBadgeTone::red, "Grant access", OVButtonStyle::primary}},
        {PermissionStatus::notDetermined, {"Not asked", OVBadgeTone::amber, "Grant access", OVButtonStyle::primary}},
    };
    for (const auto& [status, look] : cases) {
        SCOPED_TRACE(toString(status));
        EXPECT_EQ(permissionStatusLook(status), look);
    }
}

struct SummaryCase {
    PermissionStatus accessibility;
    PermissionStatus inputMonitoring;
    PasswordFieldRecognition recognition;
    PermissionsSummaryLook expected;
};

// Nothing is all set while any field may be a password field nobody recognises.
TEST(PermissionsSummaryTest, HeaderCountsThePermissionsThatNeedActionAndTellsOfUnrecognisedPasswordFields) {
    using enum PermissionStatus;
    using enum PasswordFieldRecognition;
    const PermissionsSummaryLook unrecognised{"Password fields not recognised", OVBadgeTone::amber};
    const std::vector<SummaryCase> cases = {
        {granted, granted, recognised, {"All set", OVBadgeTone::green}},
        {granted, notDetermined, recognised, {"1 needs action", OVBadgeTone::amber}},
        {denied, granted, recognised, {"1 needs action", OVBadgeTone::amber}},
        {granted, denied, recognised, {"1 needs action", OVBadgeTone::amber}},
        // Both missing is two, not one.
        {denied, denied, recognised, {"2 need action", OVBadgeTone::amber}},
        {denied, notDetermined, recognised, {"2 need action", OVBadgeTone::amber}},
        // A moment's wait for the bus at the start is no fault to announce.
        {granted, granted, starting, {"All set", OVBadgeTone::green}},
        {granted, granted, noSessionBus, unrecognised},
        {granted, granted, noAccessibilityBus, unrecognised},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(std::string(toString(c.accessibility)) + " " + std::string(toString(c.inputMonitoring)) + " " +
                     std::to_string(static_cast<int>(c.recognition)));
        EXPECT_EQ(permissionsSummaryLook(c.accessibility, c.inputMonitoring, c.recognition), c.expected);
    }
}

// An X client watches and types keys without anyone's leave: the X session has none of the permissions to ask
// for, and its page names what the program needs there instead.
TEST(PermissionsPageContentTest, OnlyTheSimulatedDesktopHasPermissionsToGrant) {
    const std::vector<PermissionRowContent>& simulated = permissionRows(DesktopVocabulary::mac);
    ASSERT_EQ(simulated.size(), 2U);
    EXPECT_EQ(simulated[0].permission, Permission::accessibility);
    EXPECT_EQ(simulated[1].permission, Permission::inputMonitoring);
    EXPECT_TRUE(permissionsNotes(DesktopVocabulary::mac, PasswordFieldRecognition::recognised).empty());

    EXPECT_TRUE(permissionRows(DesktopVocabulary::x11).empty());
    const std::vector<PermissionsNoteContent> notes =
        permissionsNotes(DesktopVocabulary::x11, PasswordFieldRecognition::recognised);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().name, "No permissions to grant");
    std::string told;
    for (const PermissionsNoteContent& note : notes) {
        told.append(note.name).append(" ").append(note.explanation).append(" ");
    }
    for (const char* needed : {"XInput 2", "XTEST", "XKB", "AT-SPI", "password field"}) {
        EXPECT_NE(told.find(needed), std::string::npos) << needed;
    }
    for (const char* macOnly : {"System Settings", "macOS", "Mac ", "Finder", "Privacy pane"}) {
        EXPECT_EQ(told.find(macOnly), std::string::npos) << macOnly;
    }
}

// The last note says plainly that password fields cannot be recognised, why, and what the program does meanwhile.
TEST(PermissionsPageContentTest, TheAccessibilityBusNoteSaysWhyPasswordFieldsCannotBeRecognised) {
    const struct {
        PasswordFieldRecognition recognition;
        const char* name;
        const char* why;
    } cases[] = {
        {PasswordFieldRecognition::noSessionBus, "Password fields cannot be recognised", "no session bus"},
        {PasswordFieldRecognition::noAccessibilityBus, "Password fields cannot be recognised", "cannot be reached"},
        {PasswordFieldRecognition::starting, "Waiting for the accessibility bus (AT-SPI)", "Until it answers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PermissionsNoteContent> notes = permissionsNotes(DesktopVocabulary::x11, c.recognition);
        ASSERT_EQ(notes.size(), 3U);
        const PermissionsNoteContent& note = notes.back();
        EXPECT_EQ(note.name, c.name);
        const std::string_view text = note.explanation;
        for (const char* told : {c.why, "corrects nothing typed and keeps nothing of it", "Fix last word"}) {
            EXPECT_NE(text.find(told), std::string_view::npos) << told;
        }
    }
}

TEST(BundleVersionTextTest, MissingEntriesFallBackSeparately) {
    EXPECT_EQ(bundleVersionText("1.4.2", "87"), "v1.4.2 (87)");
    EXPECT_EQ(bundleVersionText(std::nullopt, "87"), "v0.0.0 (87)");
    EXPECT_EQ(bundleVersionText("1.4.2", std::nullopt), "v1.4.2 (0)");
    EXPECT_EQ(bundleVersionText(std::nullopt, std::nullopt), "v0.0.0 (0)");
}

struct FormatCase {
    std::string format;
    std::vector<std::string> arguments;
    std::string expected;
};

TEST(FormatTextTest, PutsArgumentsInOrderOrByPosition) {
    const std::vector<FormatCase> cases = {
        {"%@ · %@", {"macOS 13.0+ · local-only", "v1.0 (3)"}, "macOS 13.0+ · local-only · v1.0 (3)"},
        {"%2$@ — %1$@", {"first", "second"}, "second — first"},
        // An argument is never read as a format itself.
        {"%@ · %@", {"50%@", "%1$@"}, "50%@ · %1$@"},
        {"%@ · %@", {"only"}, "only · "},
        {"100%% %@ %d", {"sure"}, "100% sure %d"},
        {"ends with %", {}, "ends with %"},
        {"no markers", {"unused"}, "no markers"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatText(c.format, c.arguments), c.expected);
    }
}

}  // namespace
}  // namespace orv
