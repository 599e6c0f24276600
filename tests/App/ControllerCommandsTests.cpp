#include "App/ControllerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr std::int64_t kLeftShift = 56;

// Automatic correction off, typing still watched: the word stays for the user's own commands.
struct ManualDesk : ControllerDesk {
    ManualDesk() {
        grantPermissions();
        settings.setAutoMode(AutoMode::off);
        launch();
    }

    void tapLeftShift() {
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShift, Hotkey::kShiftFlag));
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShift, 0));
    }
};

// The fix-last-word hotkey reaches the manual fix service through the controller, which counts the fix as a
// manual correction and keeps it for undo; the undo hotkey takes it back.
TEST(ControllerCommands, HotkeysFixTheLastWordAndUndoIt) {
    ManualDesk desk;
    desk.type("ghbdtn ");
    ASSERT_EQ(desk.fieldText(), "ghbdtn ");

    desk.desktop.hotkeys.press({Hotkey::kSpaceKey, Hotkey::kOption});
    desk.time.advance(2);
    EXPECT_EQ(desk.fieldText(), "привет ");
    EXPECT_EQ(desk.statistics.loadState().manualCorrections, 1);
    EXPECT_EQ(desk.controller->impactSnapshot.get().manualCorrections, 1);
    EXPECT_EQ(desk.controller->lastOutcome.get(), ReplacementOutcome::replaced);
    ASSERT_TRUE(desk.controller->lastReversibleCorrection.get());

    desk.desktop.hotkeys.press({Hotkey::kZKey, Hotkey::kControl | Hotkey::kOption});
    desk.time.advance(2);
    EXPECT_EQ(desk.fieldText(), "ghbdtn ");
    EXPECT_FALSE(desk.controller->lastReversibleCorrection.get());
}

// A single tap of the layout-switch key switches the language; a double tap right after the word fixes it.
TEST(ControllerCommands, ModifierTapsSwitchAndFix) {
    ManualDesk desk;
    desk.tapLeftShift();
    desk.time.advance(1);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::russian);
    desk.tapLeftShift();
    desk.time.advance(1);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::us);

    desk.type("ghbdtn");
    desk.tapLeftShift();
    desk.time.advance(0.1);
    desk.tapLeftShift();
    desk.time.advance(2);
    EXPECT_EQ(desk.fieldText(), "привет");
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::russian);
}

// What the engine hands over of the typing reaches the statistics and the published snapshot.
TEST(ControllerCommands, TypingActivityIsCounted) {
    ManualDesk desk;
    desk.type("hello world ");
    EXPECT_EQ(desk.statistics.loadState().typingCharacters, 12);
    EXPECT_EQ(desk.controller->impactSnapshot.get().typingCharacters, 12);
}

}  // namespace
}  // namespace orv
