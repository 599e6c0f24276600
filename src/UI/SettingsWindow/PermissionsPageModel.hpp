#pragma once

#include "Permissions/Permission.hpp"
#include "Platform/Accessibility.hpp"
#include "Settings/DesktopVocabulary.hpp"
#include "UI/Kit/OVBadgeTone.hpp"
#include "UI/Kit/OVButtonStyle.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The fixed content of one permission row. Texts are English, looked up when shown.
struct PermissionRowContent {
    Permission permission;
    std::string_view symbol;
    std::string_view name;
    std::string_view explanation;
};

// Accessibility first, then Input Monitoring; none on the X session, where an X client watches and types keys
// without anyone's leave.
const std::vector<PermissionRowContent>& permissionRows(DesktopVocabulary vocabulary);

// Whether the rows offer to ask for their permission and open its settings pane, and the page helps with stale
// privacy entries: only on the simulated desktop of its own. Where it stands in for a Linux session there is no
// system to ask and no pane to open; its own window grants the permissions.
bool offersPermissionActions(DesktopVocabulary vocabulary);

// A row that only tells: its symbol, name and explanation. Texts are English, looked up when shown.
struct PermissionsNoteContent {
    std::string_view symbol;
    std::string_view name;
    std::string_view explanation;
};

// Where the simulated desktop stands in for a session: its own window grants the two permissions. The onboarding's
// typing step says it too.
PermissionsNoteContent simulatedDesktopGrantsNote();

// What the page says in place of the permission rows on the X session: that there is nothing to grant, then
// what the program relies on there instead, the accessibility bus last: while password fields cannot be recognised,
// that they cannot, why, and what the program does meanwhile. Where the simulated desktop stands in for a session,
// where its permissions are granted. None on the simulated desktop of its own.
std::vector<PermissionsNoteContent> permissionsNotes(DesktopVocabulary vocabulary,
                                                     PasswordFieldRecognition recognition);

// What a row shows for its permission's status.
struct PermissionStatusLook {
    std::string_view badgeText;  // English
    OVBadgeTone badgeTone;
    std::string_view buttonTitle;  // English
    OVButtonStyle buttonStyle;

    bool operator==(const PermissionStatusLook&) const = default;
};

PermissionStatusLook permissionStatusLook(PermissionStatus status);

// The page header's summary badge, counting the permissions that are not granted; never "All set" while password
// fields cannot be recognised.
struct PermissionsSummaryLook {
    std::string_view text;  // English
    OVBadgeTone tone;

    bool operator==(const PermissionsSummaryLook&) const = default;
};

PermissionsSummaryLook permissionsSummaryLook(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                                              PasswordFieldRecognition recognition);

// "v<short version> (<build number>)", with "0.0.0" and "0" standing in for what the bundle lacks.
std::string bundleVersionText(const std::optional<std::string>& shortVersion,
                              const std::optional<std::string>& buildNumber);

// Puts the arguments into a translated format in place of its "%@" markers, in order, or of its
// positional "%1$@", "%2$@" markers, so a translation may reorder them. Arguments go in as they stand,
// even when they contain markers themselves.
std::string formatText(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace orv
