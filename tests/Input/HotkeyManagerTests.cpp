#include "Input/HotkeyDesk.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using Errors = HotkeyManager::RegistrationErrors;

TEST(HotkeyManagerTest, EscapeIsRefusedWithoutAskingTheSystemUntilTheNextAttempt) {
    HotkeyDesk desk;

    EXPECT_EQ(desk.manager->setHotkey(Hotkey{Hotkey::kEscapeKey, Hotkey::kControl}, HotkeyAction::undoLastCorrection),
              HotkeyRegistrar::kHotkeyExists);
    EXPECT_EQ(desk.manager->registrationErrors(),
              (Errors{{HotkeyAction::undoLastCorrection, HotkeyRegistrar::kHotkeyExists}}));
    EXPECT_TRUE(desk.desktop.hotkeys.registerRequests.empty());

    EXPECT_EQ(desk.manager->setHotkey(std::nullopt, HotkeyAction::undoLastCorrection), HotkeyRegistrar::kNoError);
    EXPECT_EQ(desk.manager->registrationErrors(), Errors{});
}

TEST(HotkeyManagerTest, UnregisterAllFreesEveryChordAndForgetsErrors) {
    HotkeyDesk desk;
    desk.desktop.hotkeys.heldElsewhere = {combinationOf(kOptionSpace)};
    desk.coordinator->apply();
    ASSERT_EQ(desk.registered().size(), 2u);

    desk.manager->unregisterAll();

    EXPECT_TRUE(desk.desktop.hotkeys.registrations.empty());
    EXPECT_EQ(desk.manager->registrationErrors(), Errors{});
    // The freed chords are anyone's again.
    desk.desktop.hotkeys.heldElsewhere.clear();
    EXPECT_EQ(desk.manager->setHotkey(kOptionShiftSpace, HotkeyAction::fixLastWord), HotkeyRegistrar::kNoError);
}

TEST(HotkeyManagerTest, APressOfAnUnknownNumberIsConsumedAndIgnored) {
    HotkeyDesk desk;
    ASSERT_TRUE(desk.registrar.registerHotkey(3, Hotkey::kCommand, {HotkeyManager::kSignature, 7}).ref);

    EXPECT_EQ(desk.press({3, Hotkey::kCommand}), HotkeyRegistrar::kNoError);
    desk.time.settle();

    EXPECT_TRUE(desk.delegate.performed.empty());
}

TEST(HotkeyManagerTest, ManagerGoneBeforeThePressRunsFreesEverythingAndRunsNothing) {
    HotkeyDesk desk;
    desk.coordinator->apply();
    std::vector<HotkeyAction> handled;
    desk.manager->setHandler([&handled](HotkeyAction action) { handled.push_back(action); });
    ASSERT_EQ(desk.press(kOptionSpace), HotkeyRegistrar::kNoError);

    desk.coordinator.reset();
    desk.manager.reset();
    desk.time.settle();

    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(desk.desktop.hotkeys.registrations.empty());
    EXPECT_FALSE(desk.desktop.hotkeys.pressHandler);
}

}  // namespace
}  // namespace orv
