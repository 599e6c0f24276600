#include "App/ControllerDesk.hpp"
#include "App/ControllerStatusMenu.hpp"
#include "UI/StatusMenu/StatusMenuActions.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The menu over the whole controller on the simulated desktop, with automatic correction off so that a
// wrong-layout word waits for the menu's own commands.
struct ControllerMenuDesk : ControllerDesk {
    std::vector<std::string> applicationCalls;
    std::unique_ptr<ControllerStatusMenuCommands> commands;

    ControllerMenuDesk() {
        grantPermissions();
        settings.setAutoMode(AutoMode::off);
        launch();
        const auto record = [this](const char* name) { return [this, name] { applicationCalls.push_back(name); }; };
        commands = std::make_unique<ControllerStatusMenuCommands>(
            *controller, ApplicationMenuCommands{record("openSettings"), record("openPermissions"),
                                                 record("openHotkeys"), record("openOnboarding"),
                                                 record("checkForUpdates"), record("relaunch"), record("quit")});
    }

    void choose(StatusMenuCommand command) {
        performStatusMenuCommand(command, std::nullopt, settings, *commands);
        time.advance(2);
    }

    StatusMenuState state() const { return controllerStatusMenuState(*controller, texts, kNotes, false); }
};

TEST(ControllerStatusMenu, FixAndUndoFromTheMenuReachTheFocusedField) {
    ControllerMenuDesk desk;
    desk.type("ghbdtn ");
    ASSERT_EQ(desk.fieldText(), "ghbdtn ");
    EXPECT_FALSE(desk.state().hasReversibleCorrection);
    EXPECT_EQ(desk.state().diagnosticSummary, "ghbdtn -> привет · 97%");

    desk.choose(StatusMenuCommand::fixLastWord);
    EXPECT_EQ(desk.fieldText(), "привет ");
    EXPECT_TRUE(desk.state().hasReversibleCorrection);

    desk.choose(StatusMenuCommand::undoLastCorrection);
    EXPECT_EQ(desk.fieldText(), "ghbdtn ");
    EXPECT_FALSE(desk.state().hasReversibleCorrection);
    EXPECT_TRUE(desk.applicationCalls.empty());
}

TEST(ControllerStatusMenu, SwitchesAndApplicationCommands) {
    ControllerMenuDesk desk;
    desk.choose(StatusMenuCommand::switchLanguage);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::russian);

    desk.choose(StatusMenuCommand::toggleEnabled);
    EXPECT_FALSE(desk.settings.isEnabled());
    EXPECT_FALSE(desk.tapInstalled());

    desk.choose(StatusMenuCommand::openHotkeys);
    desk.choose(StatusMenuCommand::quit);
    EXPECT_EQ(desk.applicationCalls, (std::vector<std::string>{"openHotkeys", "quit"}));
}

TEST(ControllerStatusMenu, HotkeyFailuresReachTheMenu) {
    ControllerMenuDesk desk;
    desk.controller->hotkeyRegistrationDidChange({{HotkeyAction::fixSelection, HotkeyRegistrar::kHotkeyExists}});
    EXPECT_EQ(desk.state().hotkeyRegistrationErrors,
              std::vector<HotkeyRegistrar::Status>{HotkeyRegistrar::kHotkeyExists});
}

}  // namespace
}  // namespace orv
