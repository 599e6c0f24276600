#include "StatusMenuFixture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Kind = StatusMenuItem::Kind;

StatusMenuKeyEquivalent keys(std::string key, bool control, bool option, bool shift) {
    return {std::move(key), control, option, shift, false};
}

TEST(StatusMenuModel, ManualRowsShowGesturesAfterATabAndHotkeysAsKeyEquivalents) {
    const struct {
        const char* trigger;
        StatusMenuCommand command;
        const char* title;
        std::optional<StatusMenuKeyEquivalent> keyEquivalent;
    } cases[] = {
        {"leftShift", StatusMenuCommand::switchLanguage, "Switch RU ⇄ EN\tLeft Shift", std::nullopt},
        {"leftShift", StatusMenuCommand::fixLastWord, "Fix last word\tLeft Shift 2×", std::nullopt},
        {"leftShift", StatusMenuCommand::fixSelection, "Fix selection", keys(" ", false, true, true)},
        {"leftShift", StatusMenuCommand::undoLastCorrection, "Undo last correction\tLeft Shift 3×", std::nullopt},
        {"leftShift", StatusMenuCommand::showClipboardHistory, "Clipboard History", keys("v", true, true, false)},
        {"leftShift", StatusMenuCommand::openSettings, "Settings...",
         StatusMenuKeyEquivalent{.key = ",", .command = true}},
        {"leftShift", StatusMenuCommand::quit, "Quit Orvelandis", StatusMenuKeyEquivalent{.key = "q", .command = true}},
        // A stored trigger that names no key counts as Left Shift.
        {"middleShift", StatusMenuCommand::fixLastWord, "Fix last word\tLeft Shift 2×", std::nullopt},
        {"off", StatusMenuCommand::switchLanguage, "Switch RU ⇄ EN", std::nullopt},
        {"off", StatusMenuCommand::fixLastWord, "Fix last word", keys(" ", false, true, false)},
        {"off", StatusMenuCommand::undoLastCorrection, "Undo last correction", keys("z", true, true, false)},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setLayoutSwitchTriggerRaw(c.trigger);
        const std::optional<StatusMenuItem> item = desk.item(c.command);
        ASSERT_TRUE(item) << c.title;
        EXPECT_EQ(item->title, c.title) << c.trigger;
        EXPECT_EQ(item->keyEquivalent, c.keyEquivalent) << c.title;
    }
}

// Qt's menu would print the Super key as Meta and the Command key's Ctrl as Meta, so on the X session every
// shortcut is text after the title.
TEST(StatusMenuModel, OnTheXSessionShortcutsNameTheKeysTheProgramGrabs) {
    const struct {
        const char* trigger;
        StatusMenuCommand command;
        const char* title;
    } cases[] = {
        {"leftShift", StatusMenuCommand::showClipboardHistory, "Clipboard History\tSuper+Alt+V"},
        {"leftShift", StatusMenuCommand::fixSelection, "Fix selection\tAlt+Shift+Space"},
        {"leftShift", StatusMenuCommand::openSettings, "Settings...\tCtrl+,"},
        {"leftShift", StatusMenuCommand::quit, "Quit Orvelandis\tCtrl+Q"},
        {"leftCommand", StatusMenuCommand::fixLastWord, "Fix last word\tLeft Ctrl 2×"},
        {"rightControl", StatusMenuCommand::switchLanguage, "Switch RU ⇄ EN\tRight Super"},
        {"off", StatusMenuCommand::fixLastWord, "Fix last word\tAlt+Space"},
        {"off", StatusMenuCommand::undoLastCorrection, "Undo last correction\tSuper+Alt+Z"},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk(DesktopVocabulary::x11);
        desk.settings.setLayoutSwitchTriggerRaw(c.trigger);
        const std::optional<StatusMenuItem> item = desk.item(c.command);
        ASSERT_TRUE(item) << c.title;
        EXPECT_EQ(item->title, c.title) << c.trigger;
        EXPECT_EQ(item->keyEquivalent, std::nullopt) << c.title;
    }
    // So does the Hotkeys item's symbol, the Ctrl key cap where the simulated desktop has the Command sign.
    const StatusMenuDesk x11(DesktopVocabulary::x11);
    const StatusMenuDesk simulated;
    EXPECT_EQ(x11.item(StatusMenuCommand::openHotkeys)->iconName, "ctrl.keycap");
    EXPECT_EQ(simulated.item(StatusMenuCommand::openHotkeys)->iconName, "command");
}

TEST(StatusMenuModel, StoredHotkeysThatDoNotDecodeGiveTheBuiltInOnes) {
    StatusMenuDesk desk;
    desk.settings.setLayoutSwitchTriggerRaw("off");
    desk.settings.setHotkeyJSON(HotkeyAction::fixSelection, "{\"keyCode\": \"x\"}");
    desk.settings.setHotkeyJSON(HotkeyAction::undoLastCorrection, R"({"keyCode": 12, "modifiers": 4352})");
    EXPECT_EQ(desk.item(StatusMenuCommand::fixSelection)->keyEquivalent, keys(" ", false, true, true));
    // Control and Command: both reach the menu.
    EXPECT_EQ(desk.item(StatusMenuCommand::undoLastCorrection)->keyEquivalent,
              (StatusMenuKeyEquivalent{"q", true, false, false, true}));
}

TEST(StatusMenuModel, EnabledStatesFollowTypingClipboardAndTheLastCorrection) {
    const struct {
        bool typing;
        bool clipboard;
        bool reversible;
        const char* typingTitle;
        bool manualEnabled;
        bool undoEnabled;
    } cases[] = {
        {true, true, true, "Typing On", true, true},
        {true, false, false, "Typing On", true, false},
        {false, true, true, "Typing Off", false, false},
        {false, false, true, "Typing Off", false, false},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setIsEnabled(c.typing);
        desk.settings.setClipboardHistoryEnabled(c.clipboard);
        desk.state.hasReversibleCorrection = c.reversible;
        const StatusMenuItem typing = *desk.item(StatusMenuCommand::toggleEnabled);
        EXPECT_EQ(typing.title, c.typingTitle);
        EXPECT_EQ(typing.state, c.typing);
        EXPECT_EQ(desk.item(StatusMenuCommand::fixLastWord)->enabled, c.manualEnabled) << c.typingTitle;
        EXPECT_EQ(desk.item(StatusMenuCommand::fixSelection)->enabled, c.manualEnabled) << c.typingTitle;
        EXPECT_EQ(desk.item(StatusMenuCommand::undoLastCorrection)->enabled, c.undoEnabled) << c.typingTitle;
        EXPECT_EQ(desk.item(StatusMenuCommand::showClipboardHistory)->enabled, c.clipboard) << c.typingTitle;
    }
}

TEST(StatusMenuModel, SensitivityFollowsTheStoredModes) {
    const struct {
        const char* autoMode;
        const char* lastMode;
        bool on;
        const char* checkedMode;
    } cases[] = {
        {"off", "aggressive", false, "aggressive"},
        {"normal", "normal", true, "normal"},
        // What names no mode, or off, is remembered as conservative.
        {"normal", "off", true, "conservative"},
        {"bogus", "bogus", true, "conservative"},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setAutoModeRaw(c.autoMode);
        desk.settings.setLastAutoCorrectionModeRaw(c.lastMode);
        EXPECT_EQ(desk.item(StatusMenuCommand::toggleAutoCorrection)->state, c.on) << c.autoMode;
        const StatusMenuItem sensitivity = *desk.titled("Auto sensitivity");
        EXPECT_EQ(sensitivity.enabled, c.on) << c.autoMode;
        ASSERT_EQ(sensitivity.submenu.size(), 3U);
        for (const StatusMenuItem& mode : sensitivity.submenu) {
            EXPECT_EQ(mode.enabled, c.on) << *mode.argument;
            EXPECT_EQ(mode.state, *mode.argument == c.checkedMode) << c.autoMode << " " << *mode.argument;
        }
    }
}

TEST(StatusMenuModel, CurrentAppShowsTheModeCorrectionUsesThere) {
    const struct {
        std::optional<std::string> frontmost;
        std::map<std::string, AutoMode> profiles;
        std::set<std::string> removed;
        const char* expected;
    } cases[] = {
        {std::nullopt, {}, {}, "Current app: Normal"},
        {"com.example.unknown", {}, {}, "Current app: Normal"},
        {"com.apple.Notes", {}, {}, "Current app: Aggressive"},
        {"com.example.unknown", {{"com.example.unknown", AutoMode::off}}, {}, "Current app: Off"},
        {"com.apple.Notes", {}, {"com.apple.Notes"}, "Current app: Normal"},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setAutoModeRaw("normal");
        desk.profiles.saveProfiles(c.profiles);
        desk.profiles.saveRemovedDefaultProfiles(c.removed);
        desk.state.frontmostBundleID = c.frontmost;
        const auto current =
            StatusMenuDesk::find(desk.items(), [](const StatusMenuItem& item) { return item.iconName == "app"; });
        ASSERT_TRUE(current);
        EXPECT_EQ(current->title, c.expected) << c.frontmost.value_or("none");
        EXPECT_FALSE(current->enabled);
    }
}

TEST(StatusMenuModel, HotkeyWarningNamesAConflictOrAnotherFailure) {
    const struct {
        std::vector<HotkeyRegistrar::Status> errors;
        std::optional<std::string> expectedTitle;
    } cases[] = {
        {{}, std::nullopt},
        {{-50, HotkeyRegistrar::kHotkeyExists}, "menu.hotkey_conflict.title"},
        {{-50}, "menu.hotkey_registration_issue.title"},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.state.hotkeyRegistrationErrors = c.errors;
        const auto warning = StatusMenuDesk::find(
            desk.items(), [](const StatusMenuItem& item) { return item.iconName == "exclamationmark.triangle"; });
        ASSERT_EQ(warning.has_value(), c.expectedTitle.has_value());
        if (warning) {
            EXPECT_EQ(warning->title, desk.texts.localizedString(*c.expectedTitle));
            EXPECT_EQ(warning->command, StatusMenuCommand::openHotkeys);
            EXPECT_EQ(warning->toolTip, desk.texts.localizedString("menu.hotkey_conflict.tooltip"));
        }
    }
}

TEST(StatusMenuModel, LastCheckLineKeepsEightyTwoCharactersWhole) {
    const std::string whole(82, 'a');
    EXPECT_EQ(shortenedDiagnostic(whole), whole);
    EXPECT_EQ(shortenedDiagnostic(std::string(83, 'b')), std::string(81, 'b') + "...");
    // Characters, not bytes.
    std::string cyrillic;
    for (int i = 0; i < 82; ++i) {
        cyrillic += "ж";
    }
    EXPECT_EQ(shortenedDiagnostic(cyrillic), cyrillic);

    StatusMenuDesk desk;
    EXPECT_FALSE(desk.titled("Last check: ghbdtn"));
    desk.state.diagnosticSummary = "ghbdtn";
    const std::vector<StatusMenuItem> items = desk.items();
    const auto line = std::ranges::find(items, std::string("Last check: ghbdtn"), &StatusMenuItem::title);
    ASSERT_NE(line, items.end());
    EXPECT_EQ(std::prev(line)->kind, Kind::separator);
    EXPECT_FALSE(line->enabled);
}

TEST(StatusMenuModel, PermissionRowOnlyWhenTheTapIsWantedAndSomethingIsMissing) {
    const struct {
        bool typing;
        bool needed;
        bool shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setIsEnabled(c.typing);
        desk.state.permissionsNeeded = c.needed;
        const std::vector<StatusMenuItem> items = desk.items();
        EXPECT_EQ(items.front().command == StatusMenuCommand::openPermissions, c.shown);
        if (c.shown) {
            EXPECT_EQ(items[1].kind, Kind::separator);
        }
    }
}

TEST(StatusMenuModel, DockItemsFollowTheStoredChoices) {
    StatusMenuDesk desk;
    EXPECT_FALSE(desk.item(StatusMenuCommand::toggleDockMirror));
    desk.settings.setDockMirrorBehaviorRaw("AutoHide");
    desk.dock.choices = {{4, "Office Monitor"}, {7, "Projector"}};
    const auto behaviour = desk.titled("Panel behavior", true);
    ASSERT_TRUE(behaviour);
    for (const StatusMenuItem& choice : behaviour->submenu) {
        EXPECT_EQ(choice.state, false) << choice.title;
    }
    const auto showOn = desk.titled("Show Dock copy on", true);
    ASSERT_TRUE(showOn);
    ASSERT_EQ(showOn->submenu.size(), 4U);
    EXPECT_EQ(showOn->submenu[0].argument, "");
    EXPECT_EQ(showOn->submenu[0].state, true);
    EXPECT_EQ(showOn->submenu[1].kind, Kind::separator);
    EXPECT_EQ(showOn->submenu[3].argument, "7");

    desk.settings.setDockMirrorBehaviorRaw("onTop");
    desk.settings.setDockMirrorTargetDisplayRaw("7");
    EXPECT_EQ(desk.titled("Keep on top", true)->state, true);
    EXPECT_EQ(desk.titled("Automatic", true)->state, false);
    EXPECT_EQ(desk.titled("Projector", true)->state, true);

    desk.dock.choices.clear();
    EXPECT_FALSE(desk.titled("Show Dock copy on", true));
    EXPECT_TRUE(desk.item(StatusMenuCommand::toggleDockMirror, true));
}

TEST(StatusMenuModel, WithoutADockToMirrorALineSaysSoInPlaceOfTheDockItems) {
    StatusMenuDesk desk;
    desk.defaults.set("uiLanguage", "ru");
    const std::vector<StatusMenuItem> items = statusMenuItems(
        {desk.settings, desk.profiles, desk.texts, nullptr, "Dock mirror: not available on the X session"}, desk.state);
    const auto line = std::ranges::find(items, std::string("Копия Дока: недоступна в сеансе X"), &StatusMenuItem::title);
    ASSERT_NE(line, items.end());
    EXPECT_EQ(line->kind, Kind::label);
    EXPECT_FALSE(line->enabled);
    EXPECT_EQ((line + 1)->kind, Kind::separator);
    EXPECT_FALSE(desk.item(StatusMenuCommand::toggleDockMirror));
}

TEST(StatusMenuModel, UpdateCheckIsEnabledOnlyWhenItCanRun) {
    StatusMenuDesk desk;
    EXPECT_FALSE(desk.item(StatusMenuCommand::checkForUpdates)->enabled);
    desk.state.canCheckForUpdates = true;
    EXPECT_TRUE(desk.item(StatusMenuCommand::checkForUpdates)->enabled);
}

}  // namespace
}  // namespace orv
