#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <cstddef>

namespace orv {

const std::vector<PermissionRowContent>& permissionRows(DesktopVocabulary vocabulary) {
    static const std::vector<PermissionRowContent> none;
    static const std::vector<PermissionRowContent> rows = {
        {Permission::accessibility, "desktopcomputer", "Accessibility",
         "Lets Orvelandis insert the corrected text into the focused app. Required for both manual and "
         "automatic corrections."},
        {Permission::inputMonitoring, "keyboard", "Input Monitoring",
         "Lets Orvelandis keep a short in-memory typing buffer (up to 50 characters) to identify word "
         "boundaries and modifier taps. Global hotkeys are registered separately. Nothing is sent off-device."},
    };
    return vocabulary == DesktopVocabulary::x11 ? none : rows;
}

namespace {

// Where the program can tell no password field from a plain one: what it cannot, why, and what it does meanwhile.
PermissionsNoteContent unrecognisedPasswordFields(PasswordFieldRecognition recognition) {
    switch (recognition) {
        case PasswordFieldRecognition::starting:
            return {"lock.shield", "Waiting for the accessibility bus (AT-SPI)",
                    "Until it answers, password fields cannot be recognised, so Orvelandis corrects nothing typed "
                    "and keeps nothing of it. Fix last word and Undo still work when you ask for them; Fix selection "
                    "needs the bus to tell what is selected."};
        case PasswordFieldRecognition::noSessionBus:
            return {"exclamationmark.triangle.fill", "Password fields cannot be recognised",
                    "This session has no session bus (D-Bus), so there is no accessibility bus (AT-SPI) to tell "
                    "which field has the keyboard focus. Any field may be a password field: Orvelandis corrects "
                    "nothing typed and keeps nothing of it. Fix last word and Undo still work when you ask for them; "
                    "Fix selection cannot tell what is selected. Start the desktop with a session bus and its "
                    "accessibility bus, then restart Orvelandis."};
        case PasswordFieldRecognition::noAccessibilityBus:
        case PasswordFieldRecognition::recognised: break;
    }
    return {"exclamationmark.triangle.fill", "Password fields cannot be recognised",
            "The session's accessibility bus (AT-SPI) cannot be reached or does not tell which field has the keyboard "
            "focus. Any field may be a password field: Orvelandis corrects nothing typed and keeps nothing of it. Fix "
            "last word and Undo still work when you ask for them; Fix selection cannot tell what is selected. Install "
            "and start the desktop's accessibility bus (at-spi2-core), then restart Orvelandis."};
}

}  // namespace

PermissionsNoteContent simulatedDesktopGrantsNote() {
    return {"desktopcomputer", "Granted in the simulated desktop's window",
            "Orvelandis runs over its simulated desktop here, which asks for these two permissions as a Mac would. "
            "Tick “Accessibility allowed” and “Input Monitoring allowed” in that window to grant them."};
}

bool offersPermissionActions(DesktopVocabulary vocabulary) {
    return vocabulary == DesktopVocabulary::mac;
}

std::vector<PermissionsNoteContent> permissionsNotes(DesktopVocabulary vocabulary,
                                                     PasswordFieldRecognition recognition) {
    if (vocabulary == DesktopVocabulary::standIn) {
        return {simulatedDesktopGrantsNote()};
    }
    if (vocabulary != DesktopVocabulary::x11) {
        return {};
    }
    std::vector<PermissionsNoteContent> notes = {
        {"checkmark.shield", "No permissions to grant",
         "On this desktop Orvelandis needs no Accessibility or Input Monitoring permission: an X session lets a "
         "program read and type keys without one, so there is nothing to allow in the system settings."},
        {"keyboard", "X session with XInput 2, XTEST and XKB",
         "Orvelandis reads every key as an XInput 2 raw event, types its corrections with XTEST and switches "
         "layouts through XKB. On a display without them it runs its simulated desktop instead."},
    };
    if (recognition == PasswordFieldRecognition::recognised) {
        notes.push_back({"lock.shield", "Accessibility bus (AT-SPI)",
                         "Tells which field has the keyboard focus, so that nothing typed in a password field is "
                         "corrected or counted. In an application that does not report its focus, no field is "
                         "recognised as a password field."});
    } else {
        notes.push_back(unrecognisedPasswordFields(recognition));
    }
    return notes;
}

PermissionStatusLook permissionStatusLook(PermissionStatus status) {
    switch (status) {
    case PermissionStatus::granted: return {"Granted", OVBadgeTone::green, "Open settings", OVButtonStyle::standard};
    case PermissionStatus::denied: return {"Needs review", OVBadgeTone::red, "Grant access", OVButtonStyle::primary};
    case PermissionStatus::notDetermined:
        return {"Not asked", OVBadgeTone::amber, "Grant access", OVButtonStyle::primary};
    }
    return {"Needs review", OVBadgeTone::red, "Grant access", OVButtonStyle::primary};
}

PermissionsSummaryLook permissionsSummaryLook(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                                              PasswordFieldRecognition recognition) {
    if (recognition == PasswordFieldRecognition::noSessionBus ||
        recognition == PasswordFieldRecognition::noAccessibilityBus) {
        return {"Password fields not recognised", OVBadgeTone::amber};
    }
    const int missing = (accessibility != PermissionStatus::granted ? 1 : 0) +
                        (inputMonitoring != PermissionStatus::granted ? 1 : 0);
    switch (missing) {
    case 0: return {"All set", OVBadgeTone::green};
    case 1: return {"1 needs action", OVBadgeTone::amber};
    default: return {"2 need action", OVBadgeTone::amber};
    }
}

std::string bundleVersionText(const std::optional<std::string>& shortVersion,
                              const std::optional<std::string>& buildNumber) {
    return "v" + shortVersion.value_or("0.0.0") + " (" + buildNumber.value_or("0") + ")";
}

std::string formatText(std::string_view format, const std::vector<std::string>& arguments) {
    std::string result;
    std::size_t nextArgument = 0;
    std::size_t position = 0;
    while (position < format.size()) {
        const std::size_t marker = format.find('%', position);
        result.append(format.substr(position, marker - position));
        if (marker == std::string_view::npos) {
            break;
        }
        const std::string_view rest = format.substr(marker);
        if (rest.starts_with("%@")) {
            if (nextArgument < arguments.size()) {
                result += arguments[nextArgument];
            }
            ++nextArgument;
            position = marker + 2;
        } else if (rest.size() >= 4 && rest[1] >= '1' && rest[1] <= '9' && rest.substr(2, 2) == "$@") {
            const auto index = static_cast<std::size_t>(rest[1] - '1');
            if (index < arguments.size()) {
                result += arguments[index];
            }
            position = marker + 4;
        } else if (rest.starts_with("%%")) {
            result += '%';
            position = marker + 2;
        } else {
            result += '%';
            position = marker + 1;
        }
    }
    return result;
}

}  // namespace orv
