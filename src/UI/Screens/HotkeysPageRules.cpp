#include "UI/Screens/HotkeysPageRules.hpp"

#include "Settings/HotkeyText.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <sstream>

namespace orv::HotkeysScreenContent {
namespace {

struct CatalogueRow {
    std::string_view id;
    HotkeyAction action;
    std::string_view title;
    std::string_view detail;
};

constexpr std::array<CatalogueRow, 6> kCatalogue = {{
    {"fix-last-word", HotkeyAction::fixLastWord, "Fix last word", "Convert the word before the cursor."},
    {"fix-selection", HotkeyAction::fixSelection, "Fix selection",
     "Convert selected text without touching nearby words."},
    {"undo-last-correction", HotkeyAction::undoLastCorrection, "Undo last correction",
     "Roll back the last fix and block that pair."},
    {"clipboard-history", HotkeyAction::clipboardHistory, "Clipboard History",
     "Open recent copied text and images, including pinned items."},
    {"system-copy", HotkeyAction::systemCopy, "System Copy",
     "Read selected text through the focused app's copy command."},
    {"system-paste", HotkeyAction::systemPaste, "System Paste",
     "Insert replacement text through the focused app's paste command."},
}};

Shortcut shortcut(HotkeyAction action, const Hotkey& chord, const RegistrationErrors& errors,
                  DesktopVocabulary vocabulary) {
    const CatalogueRow& row = kCatalogue[static_cast<std::size_t>(action)];
    std::optional<RegistrationIssue> issue;
    if (const auto error = errors.find(action); error != errors.end()) {
        issue = registrationIssue(action, error->second, vocabulary);
    }
    return {std::string(row.id),     action, std::string(row.title), std::string(row.detail),
            keys(chord, vocabulary), issue};
}

}  // namespace

std::string statusText(std::int32_t status, DesktopVocabulary vocabulary) {
    if (vocabulary == DesktopVocabulary::mac) {
        return "OSStatus " + std::to_string(status);
    }
    switch (status) {
        case kHotkeyExistsStatus: return "X error BadAccess: the keys are grabbed already";
        case kGrabRefusedStatus: return "no such key in the keyboard map, or X error BadValue";
        // No key grab answers anything else.
        default: return std::to_string(status);
    }
}

RegistrationIssue registrationIssue(HotkeyAction action, std::int32_t status, DesktopVocabulary vocabulary) {
    if (status == kHotkeyExistsStatus) {
        return {action,
                status,
                true,
                "hotkeys.registration.conflict.badge",
                "hotkeys.registration.conflict.title",
                "hotkeys.registration.conflict.message",
                "hotkeys.registration.conflict.recovery",
                std::nullopt};
    }
    return {action,
            status,
            false,
            "hotkeys.registration.issue.badge",
            "hotkeys.registration.failed.title",
            "hotkeys.registration.failed.message",
            "hotkeys.registration.failed.recovery",
            statusText(status, vocabulary)};
}

Hotkey defaultHotkey(HotkeyAction action) {
    return hotkeySettingKey(action).builtIn;
}

std::vector<std::string> keys(const Hotkey& hotkey, DesktopVocabulary vocabulary) {
    std::vector<std::string> caps;
    for (const std::string_view name : modifierNames(hotkey.modifiers, vocabulary)) {
        caps.emplace_back(name);
    }
    std::istringstream words(keyName(hotkey.keyCode, vocabulary));
    for (std::string word; words >> word;) {
        caps.push_back(word);
    }
    return caps;
}

std::vector<Shortcut> globalShortcuts(const SettingsStore& settings, const RegistrationErrors& errors,
                                      DesktopVocabulary vocabulary) {
    std::vector<Shortcut> rows;
    for (const HotkeyAction action : {HotkeyAction::fixLastWord, HotkeyAction::fixSelection,
                                      HotkeyAction::undoLastCorrection, HotkeyAction::clipboardHistory}) {
        rows.push_back(shortcut(action, settings.hotkey(action), errors, vocabulary));
    }
    return rows;
}

std::vector<Shortcut> systemShortcuts(const Hotkey& copy, const Hotkey& paste, const RegistrationErrors& errors,
                                      DesktopVocabulary vocabulary) {
    return {shortcut(HotkeyAction::systemCopy, copy, errors, vocabulary),
            shortcut(HotkeyAction::systemPaste, paste, errors, vocabulary)};
}

std::string actionTitle(HotkeyAction action, const LocalizedBundle& texts) {
    return texts.localizedString(kCatalogue[static_cast<std::size_t>(action)].title);
}

std::vector<std::string> failureLines(const RegistrationErrors& errors, const LocalizedBundle& texts) {
    const bool x11 = texts.vocabulary() == DesktopVocabulary::x11;
    const std::string format = texts.localizedString(x11 ? "%@ %@ (%@)" : "%@ %@ (OSStatus %@)");
    std::vector<std::string> lines;
    // The map is ordered by action, which is the order the lines are listed in.
    for (const auto& [action, status] : errors) {
        const std::string shownStatus =
            x11 ? texts.localizedString(statusText(status, DesktopVocabulary::x11)) : std::to_string(status);
        lines.push_back(formatText(
            format, {actionTitle(action, texts), texts.localizedString("failed to register"), shownStatus}));
    }
    return lines;
}

std::string keyLabel(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    const bool linuxKeys = namesLinuxKeys(texts.vocabulary());
    switch (trigger) {
        case LayoutSwitchTrigger::off: return texts.localizedString("Off");
        case LayoutSwitchTrigger::leftShift: return linuxKeys ? "L Shift" : "L ⇧";
        case LayoutSwitchTrigger::rightShift: return linuxKeys ? "R Shift" : "R ⇧";
        case LayoutSwitchTrigger::capsLock: return linuxKeys ? "Caps Lock" : "⇪";
        case LayoutSwitchTrigger::leftOption: return linuxKeys ? "L Alt" : "L ⌥";
        case LayoutSwitchTrigger::rightOption: return linuxKeys ? "R Alt" : "R ⌥";
        case LayoutSwitchTrigger::leftControl: return linuxKeys ? "L Super" : "L ⌃";
        case LayoutSwitchTrigger::rightControl: return linuxKeys ? "R Super" : "R ⌃";
        case LayoutSwitchTrigger::leftCommand: return linuxKeys ? "L Ctrl" : "L ⌘";
        case LayoutSwitchTrigger::rightCommand: return linuxKeys ? "R Ctrl" : "R ⌘";
    }
    return {};
}

TapFlowBadge tapFlowBadge(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    if (trigger == LayoutSwitchTrigger::off) {
        return {texts.localizedString("tap flow off"), OVBadgeTone::neutral};
    }
    return {keyLabel(trigger, texts) + " " + texts.localizedString("flow"), OVBadgeTone::orange};
}

Tip tip(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    const std::string lead = texts.localizedString("Tip:");
    if (trigger == LayoutSwitchTrigger::off) {
        return {lead + " " + texts.localizedString("run Fix last word to learn correction pairs."), std::nullopt, ""};
    }
    return {lead + " " + texts.localizedString("double-tap"), keyLabel(trigger, texts),
            texts.localizedString("to fix and remember the last word.")};
}

std::vector<TapGesture> tapGestures(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    if (trigger == LayoutSwitchTrigger::off) {
        return {};
    }
    const std::string label = keyLabel(trigger, texts);
    return {
        {"plain-modifier", "1×", "Plain modifier", "Nothing happens — the key stays a normal modifier.", label,
         "keyboard"},
        {"fix-remember", "2×", "Fix + remember", "Convert the last word and learn the pair.", label, "sparkles"},
        {"undo-block", "3×", "Undo + block", "Restore the word and mark the pair as bad.", label,
         "arrow.uturn.backward"},
    };
}

}  // namespace orv::HotkeysScreenContent
