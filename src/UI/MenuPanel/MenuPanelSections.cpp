#include "UI/MenuPanel/MenuPanelSections.hpp"

#include "DockMirror/DockMirrorSettings.hpp"
#include "Settings/DesktopVocabulary.hpp"
#include "Settings/HotkeyText.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"
#include "UI/StatusMenu/StatusMenuContent.hpp"

namespace orv::MenuPanelSections {
namespace {

constexpr std::string_view kFallbackBehavior = "reserveSpace";

std::string text(const LocalizedBundle& texts, std::string_view english) {
    return texts.localizedString(english, english);
}

MenuPanelCommand manualCommand(HotkeyAction action) {
    switch (action) {
        case HotkeyAction::fixSelection: return MenuPanelCommand::fixSelection;
        case HotkeyAction::undoLastCorrection: return MenuPanelCommand::undoLastCorrection;
        default: return MenuPanelCommand::fixLastWord;
    }
}

void run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

bool showsPermissionsBanner(const SettingsStore& settings, bool permissionsNeeded) {
    return permissionsNeeded && settings.keyboardEventTapRequired();
}

MenuPanelCommandRow permissionsBanner(const LocalizedBundle& texts) {
    return {MenuPanelCommand::openPermissions, "exclamationmark.triangle",
            text(texts, "Grant Accessibility & Input Monitoring...")};
}

MenuPanelCorrectionRows correctionRows(const SettingsStore& settings, const LocalizedBundle& texts) {
    MenuPanelCorrectionRows rows;
    const LayoutSwitchTrigger trigger = settings.layoutSwitchTrigger();
    if (trigger != LayoutSwitchTrigger::off) {
        rows.switchHint = displayName(trigger, texts);
    }
    rows.typingOn = settings.isEnabled();
    rows.typingTitle = text(texts, rows.typingOn ? "Typing On" : "Typing Off");
    rows.automaticCorrectionOn = settings.isAutoCorrectionEnabled();
    rows.sensitivityOptions = {
        {AutoMode::conservative, text(texts, "Conservative")},
        {AutoMode::normal, text(texts, "Normal")},
        {AutoMode::aggressive, text(texts, "Aggressive")},
    };
    rows.sensitivity = settings.lastAutoCorrectionMode();
    rows.sensitivityEnabled = rows.automaticCorrectionOn;
    return rows;
}

MenuPanelDockRows dockRows(const SettingsStore& settings,
                           const std::vector<DisplayBrightnessController::Display>& displays,
                           const LocalizedBundle& texts) {
    MenuPanelDockRows rows;
    rows.mirrorEnabled = settings.dockMirrorEnabled();
    for (const DockMirrorBehavior behavior : kDockMirrorBehaviors) {
        rows.behaviorOptions.push_back({std::string(toString(behavior)), text(texts, label(behavior))});
    }
    const std::string stored = settings.dockMirrorBehaviorRaw();
    rows.behavior = dockMirrorBehaviorFromRaw(stored) ? stored : std::string(kFallbackBehavior);
    rows.targetOptions.push_back({"", text(texts, "Automatic")});
    if (displays.size() >= 2) {
        for (const DisplayBrightnessController::Display& display : displays) {
            rows.targetOptions.push_back({std::to_string(display.id), display.name});
        }
    }
    rows.target = settings.dockMirrorTargetDisplayRaw();
    return rows;
}

std::vector<MenuPanelCommandRow> actionRows(const SettingsStore& settings, bool hasReversibleCorrection,
                                            const LocalizedBundle& texts) {
    const bool clipboard = settings.clipboardHistoryEnabled();
    std::vector<MenuPanelCommandRow> rows{
        {MenuPanelCommand::clipboardHistory, "clipboard", text(texts, "Clipboard History"),
         shortcutText(settings.hotkey(HotkeyAction::clipboardHistory), texts.vocabulary()), clipboard},
        {MenuPanelCommand::quickClipboard, "list.number", text(texts, "Quick Clipboard"), std::nullopt, clipboard},
    };
    for (const StatusMenuContent::ManualAction& action : StatusMenuContent::manualActions(settings, texts)) {
        const bool enabled =
            settings.isEnabled() && (action.action != HotkeyAction::undoLastCorrection || hasReversibleCorrection);
        rows.push_back({manualCommand(action.action), action.iconName, text(texts, action.title),
                        action.displayShortcut, enabled});
    }
    rows.push_back({MenuPanelCommand::customizeHotkeys, std::string(shortcutsSymbol(texts.vocabulary())),
                    text(texts, "Customize Hotkeys...")});
    return rows;
}

std::vector<MenuPanelCommandRow> footerRows(const LocalizedBundle& texts) {
    return {
        {MenuPanelCommand::openSettings, "gearshape", text(texts, "Settings..."),
         shortcutText(Hotkey{Hotkey::kCommaKey, Hotkey::kCommand}, texts.vocabulary())},
        // The onboarding's choice of tools, named by its window; there is no About box.
        {MenuPanelCommand::openAbout, "info.circle", text(texts, "Welcome to Orvelandis")},
        {MenuPanelCommand::relaunch, "arrow.clockwise", text(texts, "Quit & Relaunch")},
        {MenuPanelCommand::quit, "xmark.circle", text(texts, "Quit Orvelandis"),
         shortcutText(Hotkey{Hotkey::kQKey, Hotkey::kCommand}, texts.vocabulary())},
    };
}

std::optional<PowerSnapshot> cardBattery(const DisplayBrightnessController::Display& display,
                                         const PowerSnapshot& reading) {
    if (!display.isBuiltin || !reading.isBatteryPresent) {
        return std::nullopt;
    }
    return reading;
}

bool closesPanel(MenuPanelCommand command) {
    return command != MenuPanelCommand::relaunch && command != MenuPanelCommand::quit;
}

void perform(MenuPanelCommand command, MenuPanelControls& controls, const MenuPanelActions& actions) {
    switch (command) {
        case MenuPanelCommand::openPermissions: run(actions.openPermissions); break;
        case MenuPanelCommand::switchLayout: controls.toggleLanguageNow(); break;
        case MenuPanelCommand::clipboardHistory: controls.toggleClipboardHistory(); break;
        case MenuPanelCommand::quickClipboard: controls.showClipboardQuickMenu(); break;
        case MenuPanelCommand::fixLastWord: controls.fixLastWord(); break;
        case MenuPanelCommand::fixSelection: controls.fixSelection(); break;
        case MenuPanelCommand::undoLastCorrection: controls.undoLastCorrection(); break;
        case MenuPanelCommand::customizeHotkeys: run(actions.openHotkeys); break;
        case MenuPanelCommand::openSettings: run(actions.openSettings); break;
        case MenuPanelCommand::openAbout: run(actions.openAbout); break;
        case MenuPanelCommand::relaunch: run(actions.relaunch); break;
        case MenuPanelCommand::quit: run(actions.quit); break;
    }
    if (closesPanel(command)) {
        run(actions.dismiss);
    }
}

}  // namespace orv::MenuPanelSections
