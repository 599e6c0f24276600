#include "StatusMenuFixture.hpp"
#include "UI/StatusMenu/StatusMenuActions.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(StatusMenuActions, CommandsReachTheApplication) {
    const struct {
        StatusMenuCommand command;
        bool typing;
        const char* call;
    } cases[] = {
        {StatusMenuCommand::toggleEnabled, true, "setEnabled(false)"},
        {StatusMenuCommand::toggleEnabled, false, "setEnabled(true)"},
        {StatusMenuCommand::switchLanguage, true, "toggleLanguageNow"},
        {StatusMenuCommand::fixLastWord, true, "fixLastWord"},
        {StatusMenuCommand::fixSelection, true, "fixSelection"},
        {StatusMenuCommand::undoLastCorrection, true, "undoLastCorrection"},
        {StatusMenuCommand::showClipboardHistory, true, "toggleClipboardHistory"},
        {StatusMenuCommand::systemCopy, true, "systemCopy"},
        {StatusMenuCommand::systemPaste, true, "systemPaste"},
        {StatusMenuCommand::openPermissions, true, "openPermissions"},
        {StatusMenuCommand::openHotkeys, true, "openHotkeys"},
        {StatusMenuCommand::openSettings, true, "openSettings"},
        {StatusMenuCommand::checkForUpdates, true, "checkForUpdates"},
        {StatusMenuCommand::openOnboarding, true, "openOnboarding"},
        {StatusMenuCommand::relaunch, true, "relaunch"},
        {StatusMenuCommand::quit, true, "quit"},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setIsEnabled(c.typing);
        RecordingStatusMenuCommands commands;
        performStatusMenuCommand(c.command, std::nullopt, desk.settings, commands);
        EXPECT_EQ(commands.calls, std::vector<std::string>{c.call});
    }
}

TEST(StatusMenuActions, SettingsItemsWriteTheirSettings) {
    struct Outcome {
        std::string autoMode;
        std::string lastMode;
        bool dockMirror;
        std::string behavior;
        std::string target;
    };
    const struct {
        const char* name;
        std::string autoMode;
        StatusMenuCommand command;
        std::optional<std::string> argument;
        Outcome expected;
    } cases[] = {
        {"switching correction off remembers the mode",
         "normal",
         StatusMenuCommand::toggleAutoCorrection,
         std::nullopt,
         {"off", "normal", false, "autoHide", "x"}},
        {"switching it on returns to the remembered mode",
         "off",
         StatusMenuCommand::toggleAutoCorrection,
         std::nullopt,
         {"aggressive", "aggressive", false, "autoHide", "x"}},
        {"a mode is stored",
         "normal",
         StatusMenuCommand::selectAutoMode,
         "conservative",
         {"conservative", "conservative", false, "autoHide", "x"}},
        {"text naming no mode does nothing",
         "normal",
         StatusMenuCommand::selectAutoMode,
         "loud",
         {"normal", "aggressive", false, "autoHide", "x"}},
        {"no mode at all does nothing",
         "normal",
         StatusMenuCommand::selectAutoMode,
         std::nullopt,
         {"normal", "aggressive", false, "autoHide", "x"}},
        {"the Dock copy turns on",
         "normal",
         StatusMenuCommand::toggleDockMirror,
         std::nullopt,
         {"normal", "aggressive", true, "autoHide", "x"}},
        {"a behaviour is stored as given",
         "normal",
         StatusMenuCommand::selectDockBehavior,
         "onTop",
         {"normal", "aggressive", false, "onTop", "x"}},
        {"no behaviour does nothing",
         "normal",
         StatusMenuCommand::selectDockBehavior,
         std::nullopt,
         {"normal", "aggressive", false, "autoHide", "x"}},
        {"a display is stored",
         "normal",
         StatusMenuCommand::selectDockMirrorDisplay,
         "7",
         {"normal", "aggressive", false, "autoHide", "7"}},
        {"no display means automatic",
         "normal",
         StatusMenuCommand::selectDockMirrorDisplay,
         std::nullopt,
         {"normal", "aggressive", false, "autoHide", ""}},
    };
    for (const auto& c : cases) {
        StatusMenuDesk desk;
        desk.settings.setAutoModeRaw(c.autoMode);
        desk.settings.setLastAutoCorrectionModeRaw("aggressive");
        desk.settings.setDockMirrorBehaviorRaw("autoHide");
        desk.settings.setDockMirrorTargetDisplayRaw("x");
        RecordingStatusMenuCommands commands;
        performStatusMenuCommand(c.command, c.argument, desk.settings, commands);
        EXPECT_TRUE(commands.calls.empty()) << c.name;
        EXPECT_EQ(desk.settings.autoModeRaw(), c.expected.autoMode) << c.name;
        EXPECT_EQ(desk.settings.lastAutoCorrectionModeRaw(), c.expected.lastMode) << c.name;
        EXPECT_EQ(desk.settings.dockMirrorEnabled(), c.expected.dockMirror) << c.name;
        EXPECT_EQ(desk.settings.dockMirrorBehaviorRaw(), c.expected.behavior) << c.name;
        EXPECT_EQ(desk.settings.dockMirrorTargetDisplayRaw(), c.expected.target) << c.name;
    }
}

}  // namespace
}  // namespace orv
