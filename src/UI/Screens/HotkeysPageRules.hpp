#pragma once

#include "Settings/DesktopVocabulary.hpp"
#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "UI/Kit/OVBadgeTone.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class LocalizedBundle;
class SettingsStore;

// The Hotkeys page's rows and texts, apart from its widgets. Titles, details and text keys stay English
// for the kit to look up; key caps and status numbers are shown as they are.
namespace HotkeysScreenContent {

// The failed registrations the hotkey coordinator last reported, by action: the system's status code.
using RegistrationErrors = std::map<HotkeyAction, std::int32_t>;

inline constexpr std::int32_t kHotkeyExistsStatus = -9878;
// What the X session's key grabs answer for a key the keyboard map lacks or a grab the server refuses
// otherwise than as taken.
inline constexpr std::int32_t kGrabRefusedStatus = -50;

// The System shortcuts group's subtitle, English; on the X session the string tables word it as what these
// shortcuts do there.
inline constexpr std::string_view kSystemShortcutsSubtitle =
    "Used when Orvelandis asks focused apps to copy or paste during replacement.";

// Why a row's chord is not registered: taken by another program, or another failure with its status.
struct RegistrationIssue {
    HotkeyAction action = HotkeyAction::fixLastWord;
    std::int32_t status = 0;
    bool isConflict = false;
    std::string badgeKey;
    std::string titleKey;
    std::string messageKey;
    std::string recoveryKey;
    // A failure's statusText(), looked up when shown: the X session's reasons are translated, a status code
    // has no entry and shows as it is. None for a conflict.
    std::optional<std::string> statusText;

    bool operator==(const RegistrationIssue&) const = default;
};

// A failure's status as the desktop words it: the original platform's status code ("OSStatus -50"), or on the
// X session what the X server made of the key grab, English, to be looked up when shown.
std::string statusText(std::int32_t status, DesktopVocabulary vocabulary);

RegistrationIssue registrationIssue(HotkeyAction action, std::int32_t status,
                                    DesktopVocabulary vocabulary = DesktopVocabulary::mac);

// One shortcut row. The two system shortcuts are edited like the registered ones, and share their action's
// stored chord and default, so the action alone tells the rows apart.
struct Shortcut {
    std::string id;
    HotkeyAction action = HotkeyAction::fixLastWord;
    std::string title;
    std::string detail;
    std::vector<std::string> keys;
    std::optional<RegistrationIssue> registrationIssue;

    bool operator==(const Shortcut&) const = default;
};

Hotkey defaultHotkey(HotkeyAction action);

// The key caps of a chord: its modifiers as the desktop names them, then the key's name split into words.
std::vector<std::string> keys(const Hotkey& hotkey, DesktopVocabulary vocabulary);

// Fix last word, fix selection, undo and clipboard history, in that order.
std::vector<Shortcut> globalShortcuts(const SettingsStore& settings, const RegistrationErrors& errors,
                                      DesktopVocabulary vocabulary);
// Copy, then paste.
std::vector<Shortcut> systemShortcuts(const Hotkey& copy, const Hotkey& paste, const RegistrationErrors& errors,
                                      DesktopVocabulary vocabulary);

std::string actionTitle(HotkeyAction action, const LocalizedBundle& texts);

// One red line per failed action, in action order: "Fix last word failed to register (OSStatus -9878)", or on
// the X session with the X server's answer in the parentheses.
std::vector<std::string> failureLines(const RegistrationErrors& errors, const LocalizedBundle& texts);

// The tap key's short cap label: "L ⇧", "⇪", ..., on the X session "L Shift", "Caps Lock", ...; the localized
// "Off" for no key.
std::string keyLabel(LayoutSwitchTrigger trigger, const LocalizedBundle& texts);

struct TapFlowBadge {
    std::string text;
    OVBadgeTone tone = OVBadgeTone::neutral;

    bool operator==(const TapFlowBadge&) const = default;
};

TapFlowBadge tapFlowBadge(LayoutSwitchTrigger trigger, const LocalizedBundle& texts);

// The tip under the tap panel: the text before the key cap, the cap (none while the tap key is off) and the
// text after it, localized.
struct Tip {
    std::string lead;
    std::optional<std::string> keyCap;
    std::string rest;

    bool operator==(const Tip&) const = default;
};

Tip tip(LayoutSwitchTrigger trigger, const LocalizedBundle& texts);

// One cell of the tap panel: the count as shown ("1×"), English title and detail, the key's cap label and the
// symbol.
struct TapGesture {
    std::string id;
    std::string tapCount;
    std::string title;
    std::string detail;
    std::string keyLabel;
    std::string systemImage;

    bool operator==(const TapGesture&) const = default;
};

// None while the tap key is off; otherwise one, two and three taps.
std::vector<TapGesture> tapGestures(LayoutSwitchTrigger trigger, const LocalizedBundle& texts);

}  // namespace HotkeysScreenContent

}  // namespace orv
