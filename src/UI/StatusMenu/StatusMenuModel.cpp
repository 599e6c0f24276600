#include "UI/StatusMenu/StatusMenuModel.hpp"

#include "DockMirror/DockMirrorSettings.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Settings/DesktopVocabulary.hpp"
#include "Settings/HotkeyText.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/Unicode.hpp"
#include "UI/StatusMenu/StatusMenuContent.hpp"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

constexpr std::size_t kLongestDiagnostic = 82;
constexpr std::size_t kShortenedDiagnostic = 81;

StatusMenuItem separator() {
    return StatusMenuItem{.kind = StatusMenuItem::Kind::separator};
}

StatusMenuItem command(std::string title, StatusMenuCommand action, std::string iconName) {
    return StatusMenuItem{.title = std::move(title), .iconName = std::move(iconName), .command = action};
}

StatusMenuItem label(std::string title, std::string iconName) {
    return StatusMenuItem{.kind = StatusMenuItem::Kind::label,
                          .title = std::move(title),
                          .iconName = std::move(iconName),
                          .enabled = false};
}

// The menu draws the hotkey itself; modifier bits the menu has no key for are left out.
StatusMenuKeyEquivalent keyEquivalent(const Hotkey& hotkey) {
    return StatusMenuKeyEquivalent{.key = Hotkey::ansiKeyName(hotkey.keyCode).value_or(""),
                                   .control = (hotkey.modifiers & Hotkey::kControl) != 0,
                                   .option = (hotkey.modifiers & Hotkey::kOption) != 0,
                                   .shift = (hotkey.modifiers & Hotkey::kShift) != 0,
                                   .command = (hotkey.modifiers & Hotkey::kCommand) != 0};
}

StatusMenuCommand commandFor(HotkeyAction action) {
    switch (action) {
        case HotkeyAction::fixLastWord: return StatusMenuCommand::fixLastWord;
        case HotkeyAction::fixSelection: return StatusMenuCommand::fixSelection;
        case HotkeyAction::undoLastCorrection: return StatusMenuCommand::undoLastCorrection;
        case HotkeyAction::clipboardHistory: return StatusMenuCommand::showClipboardHistory;
        case HotkeyAction::systemCopy: return StatusMenuCommand::systemCopy;
        case HotkeyAction::systemPaste: return StatusMenuCommand::systemPaste;
    }
    return StatusMenuCommand::none;
}

// A hotkey shown as itself becomes the item's key equivalent; a tap gesture follows the title after a tab. So
// does every shortcut named with this keyboard's keys, whose Super key Qt's menu would print as Meta.
void showShortcut(StatusMenuItem& item, const Hotkey& hotkey, const std::string& displayShortcut,
                  DesktopVocabulary vocabulary) {
    if (!namesLinuxKeys(vocabulary) && displayShortcut == hotkey.displayString()) {
        item.keyEquivalent = keyEquivalent(hotkey);
    } else {
        item.title += "\t" + displayShortcut;
    }
}

StatusMenuItem manualActionItem(const StatusMenuContent::ManualAction& action, const LocalizedBundle& texts) {
    StatusMenuItem item =
        command(texts.localizedString(action.title, action.title), commandFor(action.action), action.iconName);
    showShortcut(item, action.hotkey, action.displayShortcut, texts.vocabulary());
    return item;
}

StatusMenuItem commandWithShortcut(std::string title, StatusMenuCommand action, std::string iconName,
                                   const Hotkey& hotkey, DesktopVocabulary vocabulary) {
    StatusMenuItem item = command(std::move(title), action, std::move(iconName));
    showShortcut(item, hotkey, shortcutText(hotkey, vocabulary), vocabulary);
    return item;
}

AutoMode storedModeOrConservative(const std::string& raw) {
    const std::optional<AutoMode> mode = fromString<AutoMode>(raw);
    return mode && *mode != AutoMode::off ? *mode : AutoMode::conservative;
}

void appendCorrectionItems(std::vector<StatusMenuItem>& items, const StatusMenuSources& sources,
                           const StatusMenuState& state) {
    const SettingsStore& settings = sources.settings;
    const LocalizedBundle& texts = sources.texts;
    const bool autoOn = settings.autoModeRaw() != toString(AutoMode::off);

    StatusMenuItem automatic = command(texts.localizedString("Automatic correction", "Automatic correction"),
                                       StatusMenuCommand::toggleAutoCorrection, "wand.and.stars");
    automatic.state = autoOn;
    items.push_back(std::move(automatic));

    StatusMenuItem sensitivity{.kind = StatusMenuItem::Kind::submenu,
                               .title = texts.localizedString("Auto sensitivity", "Auto sensitivity"),
                               .iconName = "slider.horizontal.3",
                               .enabled = autoOn};
    const AutoMode remembered = storedModeOrConservative(settings.lastAutoCorrectionModeRaw());
    for (const AutoMode mode : {AutoMode::conservative, AutoMode::normal, AutoMode::aggressive}) {
        StatusMenuItem choice = command(localizedTitle(mode, texts), StatusMenuCommand::selectAutoMode, "");
        choice.argument = std::string(toString(mode));
        choice.state = mode == remembered;
        choice.enabled = autoOn;
        sensitivity.submenu.push_back(std::move(choice));
    }
    items.push_back(std::move(sensitivity));

    // The engine finds a mode the same way: the user's profile, else a built-in one not removed, else global.
    const std::optional<AutoMode> global = fromString<AutoMode>(settings.autoModeRaw());
    const AutoMode effective = BuiltInAppRules::profileMode(state.frontmostBundleID, sources.profiles.profiles(),
                                                            sources.profiles.removedDefaultProfiles(),
                                                            global.value_or(AutoMode::conservative));
    items.push_back(label(
        filledFormat(texts.localizedString("Current app: %@", "Current app: %@"), localizedTitle(effective, texts)),
        "app"));
}

void appendDockSection(std::vector<StatusMenuItem>& items, const StatusMenuSources& sources) {
    const SettingsStore& settings = sources.settings;
    const LocalizedBundle& texts = sources.texts;
    StatusMenuItem mirror =
        command(texts.localizedString("Duplicate the Dock to other displays", "Duplicate the Dock to other displays"),
                StatusMenuCommand::toggleDockMirror, "dock.rectangle");
    mirror.state = settings.dockMirrorEnabled();
    items.push_back(std::move(mirror));

    StatusMenuItem behavior{.kind = StatusMenuItem::Kind::submenu,
                            .title = texts.localizedString("Panel behavior", "Panel behavior"),
                            .iconName = "macwindow"};
    const std::string storedBehavior = settings.dockMirrorBehaviorRaw();
    for (const DockMirrorBehavior choice : kDockMirrorBehaviors) {
        StatusMenuItem item =
            command(texts.localizedString(label(choice), label(choice)), StatusMenuCommand::selectDockBehavior, "");
        item.argument = std::string(toString(choice));
        item.state = storedBehavior == toString(choice);
        behavior.submenu.push_back(std::move(item));
    }
    items.push_back(std::move(behavior));

    const std::vector<DockDisplayChoice> choices = sources.dockMirror->displayChoices();
    if (choices.empty()) {
        return;
    }
    const std::string target = settings.dockMirrorTargetDisplayRaw();
    StatusMenuItem showOn{.kind = StatusMenuItem::Kind::submenu,
                          .title = texts.localizedString("Show Dock copy on", "Show Dock copy on"),
                          .iconName = "display.2"};
    StatusMenuItem automatic =
        command(texts.localizedString("Automatic", "Automatic"), StatusMenuCommand::selectDockMirrorDisplay, "");
    automatic.argument = std::string();
    automatic.state = target.empty();
    showOn.submenu.push_back(std::move(automatic));
    showOn.submenu.push_back(separator());
    for (const DockDisplayChoice& choice : choices) {
        StatusMenuItem item = command(choice.name, StatusMenuCommand::selectDockMirrorDisplay, "");
        item.argument = std::to_string(choice.id);
        item.state = target == *item.argument;
        showOn.submenu.push_back(std::move(item));
    }
    items.push_back(std::move(showOn));
}

void appendCommandItems(std::vector<StatusMenuItem>& items, const StatusMenuSources& sources,
                        const StatusMenuState& state) {
    const SettingsStore& settings = sources.settings;
    const LocalizedBundle& texts = sources.texts;
    const Hotkey clipboardHotkey = settings.hotkey(HotkeyAction::clipboardHistory);
    StatusMenuItem clipboard = manualActionItem({HotkeyAction::clipboardHistory, "Clipboard History", clipboardHotkey,
                                                 shortcutText(clipboardHotkey, texts.vocabulary()), "clipboard"},
                                                texts);
    clipboard.enabled = settings.clipboardHistoryEnabled();
    items.push_back(std::move(clipboard));

    for (const StatusMenuContent::ManualAction& action : StatusMenuContent::manualActions(settings, texts)) {
        StatusMenuItem item = manualActionItem(action, texts);
        item.enabled = settings.isEnabled() &&
                       (action.action != HotkeyAction::undoLastCorrection || state.hasReversibleCorrection);
        items.push_back(std::move(item));
    }

    if (!state.hotkeyRegistrationErrors.empty()) {
        const bool conflict = std::ranges::find(state.hotkeyRegistrationErrors, HotkeyRegistrar::kHotkeyExists) !=
                              state.hotkeyRegistrationErrors.end();
        const char* key = conflict ? "menu.hotkey_conflict.title" : "menu.hotkey_registration_issue.title";
        StatusMenuItem warning =
            command(texts.localizedString(key), StatusMenuCommand::openHotkeys, "exclamationmark.triangle");
        warning.toolTip = texts.localizedString("menu.hotkey_conflict.tooltip");
        items.push_back(std::move(warning));
    }
    items.push_back(command(texts.localizedString("Customize Hotkeys...", "Customize Hotkeys..."),
                            StatusMenuCommand::openHotkeys, std::string(shortcutsSymbol(texts.vocabulary()))));

    if (state.diagnosticSummary) {
        items.push_back(separator());
        items.push_back(label(filledFormat(texts.localizedString("Last check: %@", "Last check: %@"),
                                           shortenedDiagnostic(*state.diagnosticSummary)),
                              "waveform.path.ecg"));
    }
}

void appendApplicationItems(std::vector<StatusMenuItem>& items, const LocalizedBundle& texts,
                            const StatusMenuState& state) {
    items.push_back(separator());
    items.push_back(commandWithShortcut(texts.localizedString("Settings...", "Settings..."),
                                        StatusMenuCommand::openSettings, "gearshape",
                                        Hotkey{Hotkey::kCommaKey, Hotkey::kCommand}, texts.vocabulary()));
    StatusMenuItem updates = command(texts.localizedString("update.check_menu"), StatusMenuCommand::checkForUpdates,
                                     "arrow.triangle.2.circlepath");
    updates.enabled = state.canCheckForUpdates;
    items.push_back(std::move(updates));
    // Named by the window it opens, the onboarding's choice of tools; there is no About box.
    items.push_back(command(texts.localizedString("Welcome to Orvelandis", "Welcome to Orvelandis"),
                            StatusMenuCommand::openOnboarding, "info.circle"));
    items.push_back(separator());
    items.push_back(command(texts.localizedString("Quit & Relaunch", "Quit & Relaunch"), StatusMenuCommand::relaunch,
                            "arrow.clockwise"));
    items.push_back(commandWithShortcut(texts.localizedString("Quit Orvelandis", "Quit Orvelandis"),
                                        StatusMenuCommand::quit, "xmark.circle", Hotkey{Hotkey::kQKey, Hotkey::kCommand},
                                        texts.vocabulary()));
}

}  // namespace

std::string shortenedDiagnostic(const std::string& summary) {
    if (unicode::graphemeCount(summary) <= kLongestDiagnostic) {
        return summary;
    }
    return unicode::graphemePrefix(summary, kShortenedDiagnostic) + "...";
}

std::string filledFormat(std::string format, const std::string& argument) {
    if (const std::size_t at = format.find("%@"); at != std::string::npos) {
        format.replace(at, 2, argument);
    }
    return format;
}

std::vector<StatusMenuItem> statusMenuItems(const StatusMenuSources& sources, const StatusMenuState& state) {
    const SettingsStore& settings = sources.settings;
    const LocalizedBundle& texts = sources.texts;
    std::vector<StatusMenuItem> items;
    if (settings.keyboardEventTapRequired() && state.permissionsNeeded) {
        items.push_back(command(texts.localizedString("Grant Accessibility & Input Monitoring...",
                                                      "Grant Accessibility & Input Monitoring..."),
                                StatusMenuCommand::openPermissions, "exclamationmark.triangle"));
        items.push_back(separator());
    }

    StatusMenuItem switchItem = command(texts.localizedString("Switch RU ⇄ EN", "Switch RU ⇄ EN"),
                                        StatusMenuCommand::switchLanguage, "keyboard");
    if (const std::optional<std::string> gesture =
            StatusMenuContent::gestureShortcutText(settings.layoutSwitchTrigger(), 1, texts)) {
        switchItem.title += "\t" + *gesture;
    }
    items.push_back(std::move(switchItem));

    const char* typing = settings.isEnabled() ? "Typing On" : "Typing Off";
    StatusMenuItem typingItem =
        command(texts.localizedString(typing, typing), StatusMenuCommand::toggleEnabled, "character.cursor.ibeam");
    typingItem.state = settings.isEnabled();
    items.push_back(std::move(typingItem));
    items.push_back(separator());

    appendCorrectionItems(items, sources, state);
    items.push_back(separator());
    if (sources.dockMirror != nullptr) {
        appendDockSection(items, sources);
        items.push_back(separator());
    } else if (!sources.dockMirrorUnavailable.empty()) {
        items.push_back(label(texts.localizedString(sources.dockMirrorUnavailable, sources.dockMirrorUnavailable),
                              "dock.rectangle"));
        items.push_back(separator());
    }
    appendCommandItems(items, sources, state);
    appendApplicationItems(items, texts, state);
    return items;
}

}  // namespace orv
