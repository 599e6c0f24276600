#include "UI/MenuPanel/MenuPanelDesk.hpp"
#include "UI/MenuPanel/MenuPanelSections.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using Display = DisplayBrightnessController::Display;

Display display(DisplayId id, std::string name, bool builtin = false) {
    Display shown;
    shown.id = id;
    shown.name = std::move(name);
    shown.isBuiltin = builtin;
    return shown;
}

const MenuPanelCommandRow& row(const std::vector<MenuPanelCommandRow>& rows, MenuPanelCommand command) {
    return *std::ranges::find(rows, command, &MenuPanelCommandRow::command);
}

TEST(MenuPanelSections, TheBannerNeedsBothAMissingPermissionAndTheTap) {
    struct Case {
        bool typing;
        bool clipboardOnCommandV;
        bool permissionsNeeded;
        bool shown;
    };
    for (const Case& c : {Case{true, false, true, true}, Case{true, false, false, false},
                          Case{false, false, true, false}, Case{false, true, true, true}}) {
        MenuPanelDesk desk;
        desk.settings.setIsEnabled(c.typing);
        if (c.clipboardOnCommandV) {
            desk.settings.setClipboardHistoryEnabled(true);
            desk.settings.setHotkey(HotkeyAction::clipboardHistory, {Hotkey::kVKey, Hotkey::kCommand});
        }
        EXPECT_EQ(MenuPanelSections::showsPermissionsBanner(desk.settings, c.permissionsNeeded), c.shown)
            << c.typing << c.clipboardOnCommandV << c.permissionsNeeded;
    }
}

TEST(MenuPanelSections, CorrectionRowsFollowTheStoredTexts) {
    struct Case {
        std::string trigger;
        std::string autoMode;
        std::string lastMode;
        std::optional<std::string> hint;
        bool automaticOn;
        AutoMode sensitivity;
    };
    const std::vector<Case> cases{
        {"off", "normal", "normal", std::nullopt, true, AutoMode::normal},
        {"sideways", "conservative", "aggressive", "Left Shift", true, AutoMode::aggressive},
        {"rightOption", "off", "normal", "Right Option", false, AutoMode::normal},
        // A stored mode that is no mode counts as on; a remembered "off" or nonsense reads as conservative.
        {"leftShift", "loud", "off", "Left Shift", true, AutoMode::conservative},
        {"leftShift", "off", "whatever", "Left Shift", false, AutoMode::conservative},
    };
    for (const Case& c : cases) {
        MenuPanelDesk desk;
        desk.settings.setLayoutSwitchTriggerRaw(c.trigger);
        desk.settings.setAutoModeRaw(c.autoMode);
        desk.settings.setLastAutoCorrectionModeRaw(c.lastMode);
        const MenuPanelCorrectionRows rows = MenuPanelSections::correctionRows(desk.settings, desk.texts);
        EXPECT_EQ(rows.switchHint, c.hint) << c.trigger;
        EXPECT_EQ(rows.automaticCorrectionOn, c.automaticOn) << c.autoMode;
        EXPECT_EQ(rows.sensitivityEnabled, c.automaticOn) << c.autoMode;
        EXPECT_EQ(rows.sensitivity, c.sensitivity) << c.lastMode;
        EXPECT_EQ(pickerSelectedLabel(rows.sensitivityOptions, rows.sensitivity),
                  std::string(c.sensitivity == AutoMode::normal       ? "Normal"
                              : c.sensitivity == AutoMode::aggressive ? "Aggressive"
                                                                      : "Conservative"));
    }
}

// Off and on again comes back to the mode that was active; a choice while off waits for switching on.
TEST(MenuPanelSections, AutomaticCorrectionReturnsToItsMode) {
    MenuPanelDesk desk;
    desk.settings.selectAutoMode(AutoMode::aggressive);
    desk.settings.setAutoCorrectionEnabled(false);
    MenuPanelCorrectionRows rows = MenuPanelSections::correctionRows(desk.settings, desk.texts);
    EXPECT_FALSE(rows.sensitivityEnabled);
    EXPECT_EQ(rows.sensitivity, AutoMode::aggressive);
    desk.settings.selectAutoMode(AutoMode::normal);
    EXPECT_EQ(desk.settings.autoModeRaw(), "off");
    desk.settings.setAutoCorrectionEnabled(true);
    rows = MenuPanelSections::correctionRows(desk.settings, desk.texts);
    EXPECT_EQ(desk.settings.autoModeRaw(), "normal");
    EXPECT_TRUE(rows.sensitivityEnabled);
    EXPECT_EQ(rows.typingTitle, "Typing On");
    desk.settings.setIsEnabled(false);
    EXPECT_EQ(MenuPanelSections::correctionRows(desk.settings, desk.texts).typingTitle, "Typing Off");
}

TEST(MenuPanelSections, DockRows) {
    struct Case {
        std::string behavior;
        std::string target;
        std::vector<Display> displays;
        std::vector<std::string> targetLabels;
        std::string shownBehavior;
        std::string shownTarget;
    };
    const std::vector<Display> two{display(7, "MacBook display", true), display(9, "External display · Dell")};
    const std::vector<Case> cases{
        {"onTop", "", {display(7, "MacBook display", true)}, {"Automatic"}, "Keep on top", "Automatic"},
        {"AutoHide",
         "9",
         two,
         {"Automatic", "MacBook display", "External display · Dell"},
         "Reserve space",
         "External display · Dell"},
        // A display no longer connected stays stored while the picker shows Automatic.
        {"autoHide", "12", two, {"Automatic", "MacBook display", "External display · Dell"}, "Auto-hide", "Automatic"},
        {"behindWindows", "7", {display(7, "MacBook display", true)}, {"Automatic"}, "Behind windows", "Automatic"},
    };
    for (const Case& c : cases) {
        MenuPanelDesk desk;
        desk.settings.setDockMirrorBehaviorRaw(c.behavior);
        desk.settings.setDockMirrorTargetDisplayRaw(c.target);
        const MenuPanelDockRows rows = MenuPanelSections::dockRows(desk.settings, c.displays, desk.texts);
        std::vector<std::string> labels;
        for (const auto& option : rows.targetOptions) {
            labels.push_back(option.label);
        }
        EXPECT_EQ(labels, c.targetLabels) << c.target;
        EXPECT_EQ(pickerSelectedLabel(rows.behaviorOptions, rows.behavior), c.shownBehavior) << c.behavior;
        EXPECT_EQ(pickerSelectedLabel(rows.targetOptions, rows.target), c.shownTarget) << c.target;
        EXPECT_EQ(rows.target, c.target);
    }
    MenuPanelDesk desk;
    const MenuPanelDockRows rows = MenuPanelSections::dockRows(desk.settings, two, desk.texts);
    EXPECT_EQ(rows.targetOptions.front().value, "");
    EXPECT_EQ(rows.targetOptions.back().value, "9");
}

TEST(MenuPanelSections, ActionRowsEnableAndHint) {
    struct Case {
        bool typing;
        bool clipboard;
        bool reversible;
        std::string trigger;
        std::vector<bool> enabled;
        std::vector<std::optional<std::string>> hints;
    };
    const std::vector<Case> cases{
        {true,
         true,
         true,
         "rightOption",
         {true, true, true, true, true, true},
         {"⌃ ⌥ V", std::nullopt, "Right Option 2×", "⌥ ⇧ Space", "Right Option 3×", std::nullopt}},
        {true,
         false,
         false,
         "off",
         {false, false, true, true, false, true},
         {"⌃ ⌥ V", std::nullopt, "⌥ Space", "⌥ ⇧ Space", "⌃ ⌥ Z", std::nullopt}},
        {false,
         true,
         true,
         "leftShift",
         {true, true, false, false, false, true},
         {"⌃ ⌥ V", std::nullopt, "Left Shift 2×", "⌥ ⇧ Space", "Left Shift 3×", std::nullopt}},
    };
    for (const Case& c : cases) {
        MenuPanelDesk desk;
        desk.settings.setIsEnabled(c.typing);
        desk.settings.setClipboardHistoryEnabled(c.clipboard);
        desk.settings.setLayoutSwitchTriggerRaw(c.trigger);
        const std::vector<MenuPanelCommandRow> rows =
            MenuPanelSections::actionRows(desk.settings, c.reversible, desk.texts);
        std::vector<bool> enabled;
        std::vector<std::optional<std::string>> hints;
        for (const MenuPanelCommandRow& shown : rows) {
            enabled.push_back(shown.enabled);
            hints.push_back(shown.hint);
        }
        EXPECT_EQ(enabled, c.enabled) << c.typing << c.clipboard << c.reversible;
        EXPECT_EQ(hints, c.hints) << c.trigger;
    }
    MenuPanelDesk desk;
    const auto rows = MenuPanelSections::actionRows(desk.settings, false, desk.texts);
    EXPECT_EQ(row(rows, MenuPanelCommand::undoLastCorrection).title, "Undo last correction");
    EXPECT_EQ(rows.back().command, MenuPanelCommand::customizeHotkeys);
}

TEST(MenuPanelSections, TheFooterAndHotkeysRowNameEachDesktopsKeys) {
    struct Case {
        DesktopVocabulary vocabulary;
        std::string settingsHint;
        std::string quitHint;
        std::string hotkeysIcon;
    };
    for (const Case& c : {Case{DesktopVocabulary::mac, "⌘ ,", "⌘ Q", "command"},
                          Case{DesktopVocabulary::x11, "Ctrl+,", "Ctrl+Q", "ctrl.keycap"},
                          Case{DesktopVocabulary::standIn, "Ctrl+,", "Ctrl+Q", "ctrl.keycap"}}) {
        MenuPanelDesk desk;
        const LocalizedBundle texts(Bundle::main(), desk.defaults, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                    c.vocabulary);
        const std::vector<MenuPanelCommandRow> footer = MenuPanelSections::footerRows(texts);
        EXPECT_EQ(row(footer, MenuPanelCommand::openSettings).hint, c.settingsHint);
        EXPECT_EQ(row(footer, MenuPanelCommand::quit).hint, c.quitHint);
        // Named by the window it opens: there is no About box.
        EXPECT_EQ(row(footer, MenuPanelCommand::openAbout).title, "Welcome to Orvelandis");
        const std::vector<MenuPanelCommandRow> actions = MenuPanelSections::actionRows(desk.settings, false, texts);
        EXPECT_EQ(row(actions, MenuPanelCommand::customizeHotkeys).icon, c.hotkeysIcon);
    }
}

TEST(MenuPanelSections, OnlyTheBuiltInPanelShowsTheBattery) {
    const PowerSnapshot laptop{.isBatteryPresent = true, .percentage = 80};
    const PowerSnapshot desktop{.isBatteryPresent = false};
    EXPECT_EQ(MenuPanelSections::cardBattery(display(1, "MacBook display", true), laptop), laptop);
    EXPECT_EQ(MenuPanelSections::cardBattery(display(2, "External display"), laptop), std::nullopt);
    EXPECT_EQ(MenuPanelSections::cardBattery(display(1, "iMac display", true), desktop), std::nullopt);
}

// A row that starts something outside the panel runs first and closes the popover second; relaunch and
// quit leave it open until the program ends.
TEST(MenuPanelSections, ARowRunsItsCommandThenClosesThePopover) {
    using Calls = std::vector<std::string>;
    const std::vector<std::pair<MenuPanelCommand, Calls>> cases{
        {MenuPanelCommand::openPermissions, {"openPermissions", "dismiss"}},
        {MenuPanelCommand::switchLayout, {"toggleLanguageNow", "dismiss"}},
        {MenuPanelCommand::clipboardHistory, {"toggleClipboardHistory", "dismiss"}},
        {MenuPanelCommand::quickClipboard, {"showClipboardQuickMenu", "dismiss"}},
        {MenuPanelCommand::fixLastWord, {"fixLastWord", "dismiss"}},
        {MenuPanelCommand::fixSelection, {"fixSelection", "dismiss"}},
        {MenuPanelCommand::undoLastCorrection, {"undoLastCorrection", "dismiss"}},
        {MenuPanelCommand::customizeHotkeys, {"openHotkeys", "dismiss"}},
        {MenuPanelCommand::openSettings, {"openSettings", "dismiss"}},
        {MenuPanelCommand::openAbout, {"openAbout", "dismiss"}},
        {MenuPanelCommand::relaunch, {"relaunch"}},
        {MenuPanelCommand::quit, {"quit"}},
    };
    for (const auto& [command, expected] : cases) {
        MenuPanelDesk desk;
        MenuPanelSections::perform(command, desk.controls, desk.controls.actions());
        EXPECT_EQ(desk.controls.calls, expected) << static_cast<int>(command);
    }
}

TEST(MenuPanelSections, PickerShowsTheFirstMatchOrTheFirstOption) {
    using Options = std::vector<MPPickerOption<int>>;
    const Options repeated{{1, "One"}, {2, "Two"}, {2, "Second two"}, {3, "Two"}};
    EXPECT_EQ(pickerSelectedIndex(repeated, 2), 1U);
    EXPECT_EQ(pickerSelectedIndex(repeated, 3), 3U);
    EXPECT_EQ(pickerSelectedIndex(repeated, 9), 0U);
    EXPECT_EQ(pickerSelectedLabel(repeated, 9), "One");
    EXPECT_EQ(pickerSelectedIndex(Options{}, 1), 0U);
    EXPECT_EQ(pickerSelectedLabel(Options{}, 1), "");
}

}  // namespace
}  // namespace orv
