#include "Input/HotkeyDesk.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using Errors = HotkeyManager::RegistrationErrors;

struct StoredHotkey {
    HotkeyAction action;
    std::string json;
};

std::string json(const Hotkey& hotkey) {
    return SettingsStore::encodeHotkey(hotkey);
}

void store(SettingsStore& settings, const std::vector<StoredHotkey>& stored) {
    for (const StoredHotkey& entry : stored) {
        settings.setHotkeyJSON(entry.action, entry.json);
    }
}

const Registered kDefaultFixes = {
    {HotkeyAction::fixLastWord, kOptionSpace},
    {HotkeyAction::fixSelection, kOptionShiftSpace},
    {HotkeyAction::undoLastCorrection, kControlOptionZ},
};

Registered withFixes(Registered others) {
    others.insert(kDefaultFixes.begin(), kDefaultFixes.end());
    return others;
}

TEST(HotkeyConfigurationCoordinatorTest, ApplyRegistersWhatTheSettingsAsk) {
    struct Case {
        const char* name;
        bool correctionOn;
        bool clipboardHistoryOn;
        std::vector<StoredHotkey> stored;
        Registered expected;
    };
    const Case cases[] = {
        {"defaults", true, false, {}, kDefaultFixes},
        {"correction off keeps clipboard history",
         false,
         true,
         {{HotkeyAction::systemCopy, json(kControlOptionC)}},
         {{HotkeyAction::clipboardHistory, kControlOptionV}}},
        {"everything off", false, false, {}, {}},
        {"clipboard history on Command+V is left to the keyboard tap",
         true,
         true,
         {{HotkeyAction::clipboardHistory, json(kCommandV)}},
         kDefaultFixes},
        {"the system's own copy and paste are not taken",
         true,
         false,
         {{HotkeyAction::systemCopy, json(kCommandC)}, {HotkeyAction::systemPaste, json(kCommandV)}},
         kDefaultFixes},
        {"other chords for copy and paste",
         true,
         false,
         {{HotkeyAction::systemCopy, json(kControlOptionC)}, {HotkeyAction::systemPaste, json(kControlOptionB)}},
         withFixes({{HotkeyAction::systemCopy, kControlOptionC}, {HotkeyAction::systemPaste, kControlOptionB}})},
        {"an unreadable copy chord is none",
         true,
         false,
         {{HotkeyAction::systemCopy, R"({"keyCode":8})"}},
         kDefaultFixes},
        {"stored chords replace the built-in ones, unreadable and Escape ones do not",
         true,
         true,
         {{HotkeyAction::fixLastWord, json(kControlOptionF)},
          {HotkeyAction::fixSelection, R"({"keyCode":49})"},
          {HotkeyAction::undoLastCorrection, json({Hotkey::kEscapeKey, Hotkey::kControl})},
          {HotkeyAction::clipboardHistory, "not json"}},
         {{HotkeyAction::fixLastWord, kControlOptionF},
          {HotkeyAction::fixSelection, kOptionShiftSpace},
          {HotkeyAction::undoLastCorrection, kControlOptionZ},
          {HotkeyAction::clipboardHistory, kControlOptionV}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyDesk desk;
        desk.settings.setIsEnabled(c.correctionOn);
        desk.settings.setClipboardHistoryEnabled(c.clipboardHistoryOn);
        store(desk.settings, c.stored);

        desk.coordinator->apply();

        EXPECT_EQ(desk.registered(), c.expected);
        EXPECT_EQ(desk.desktop.hotkeys.registerRequests.size(), c.expected.size());
        EXPECT_EQ(desk.delegate.reports, std::vector<Errors>{{}});
    }
}

TEST(HotkeyConfigurationCoordinatorTest, TakenCombinationsAreReportedAndTheOthersStillRegister) {
    struct Case {
        const char* name;
        std::set<SimHotkeysState::Combination> heldElsewhere;
        std::vector<StoredHotkey> stored;
        Errors expectedErrors;
        Registered expected;
    };
    const Case cases[] = {
        {"another program holds Option+Space",
         {combinationOf(kOptionSpace)},
         {},
         {{HotkeyAction::fixLastWord, HotkeyRegistrar::kHotkeyExists}},
         {{HotkeyAction::fixSelection, kOptionShiftSpace}, {HotkeyAction::undoLastCorrection, kControlOptionZ}}},
        {"two actions on one chord",
         {},
         {{HotkeyAction::undoLastCorrection, json(kOptionSpace)}},
         {{HotkeyAction::undoLastCorrection, HotkeyRegistrar::kHotkeyExists}},
         {{HotkeyAction::fixLastWord, kOptionSpace}, {HotkeyAction::fixSelection, kOptionShiftSpace}}},
        {"every chord taken",
         {combinationOf(kOptionSpace), combinationOf(kOptionShiftSpace), combinationOf(kControlOptionZ)},
         {},
         {{HotkeyAction::fixLastWord, HotkeyRegistrar::kHotkeyExists},
          {HotkeyAction::fixSelection, HotkeyRegistrar::kHotkeyExists},
          {HotkeyAction::undoLastCorrection, HotkeyRegistrar::kHotkeyExists}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyDesk desk;
        desk.desktop.hotkeys.heldElsewhere = c.heldElsewhere;
        store(desk.settings, c.stored);

        desk.coordinator->apply();

        EXPECT_EQ(desk.manager->registrationErrors(), c.expectedErrors);
        EXPECT_EQ(desk.delegate.reports, std::vector<Errors>{c.expectedErrors});
        EXPECT_EQ(desk.registered(), c.expected);
    }
}

TEST(HotkeyConfigurationCoordinatorTest, AFailedChordIsTriedAgainOnlyByTheNextApply) {
    HotkeyDesk desk;
    desk.desktop.hotkeys.heldElsewhere = {combinationOf(kControlOptionZ)};
    desk.coordinator->apply();
    desk.desktop.hotkeys.heldElsewhere.clear();
    desk.time.settle();
    EXPECT_EQ(desk.manager->registrationErrors(),
              (Errors{{HotkeyAction::undoLastCorrection, HotkeyRegistrar::kHotkeyExists}}));

    desk.coordinator->apply();

    EXPECT_EQ(desk.registered(), kDefaultFixes);
    EXPECT_EQ(desk.delegate.reports.back(), Errors{});
}

TEST(HotkeyConfigurationCoordinatorTest, ChangedChordsAreRegisteredAgainOnceStored) {
    HotkeyDesk desk;
    desk.coordinator->start();
    desk.coordinator->apply();

    desk.settings.setHotkey(HotkeyAction::fixLastWord, kControlOptionF);
    desk.settings.setClipboardHistoryEnabled(true);
    EXPECT_EQ(desk.registered(), kDefaultFixes);
    desk.time.settle();

    EXPECT_EQ(desk.registered(), (Registered{{HotkeyAction::fixLastWord, kControlOptionF},
                                             {HotkeyAction::fixSelection, kOptionShiftSpace},
                                             {HotkeyAction::undoLastCorrection, kControlOptionZ},
                                             {HotkeyAction::clipboardHistory, kControlOptionV}}));
    EXPECT_EQ(desk.delegate.reports.size(), 2u);
}

TEST(HotkeyConfigurationCoordinatorTest, ChangesOutsideTheWatchedSettingsApplyNothing) {
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> change;
    };
    const Case cases[] = {
        {"the same chord written again",
         [](SettingsStore& settings) { settings.setHotkeyJSON(HotkeyAction::fixSelection, ""); }},
        {"another setting", [](SettingsStore& settings) { settings.setNotificationsEnabled(false); }},
        // Whoever turns correction on or off applies the hotkeys itself.
        {"the correction switch", [](SettingsStore& settings) { settings.setIsEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyDesk desk;
        desk.coordinator->start();
        desk.coordinator->apply();

        c.change(desk.settings);
        desk.time.settle();

        EXPECT_EQ(desk.desktop.hotkeys.registerRequests.size(), 3u);
        EXPECT_EQ(desk.delegate.reports.size(), 1u);
        EXPECT_EQ(desk.registered(), kDefaultFixes);
    }
}

TEST(HotkeyConfigurationCoordinatorTest, TurningCorrectionOffFreesAllButClipboardHistory) {
    HotkeyDesk desk;
    desk.settings.setClipboardHistoryEnabled(true);
    desk.settings.setHotkey(HotkeyAction::systemPaste, kControlOptionB);
    desk.coordinator->apply();
    ASSERT_EQ(desk.registered().size(), 5u);

    desk.settings.setIsEnabled(false);
    desk.coordinator->apply();

    EXPECT_EQ(desk.registered(), (Registered{{HotkeyAction::clipboardHistory, kControlOptionV}}));
}

TEST(HotkeyConfigurationCoordinatorTest, TwoHotkeysTradingPlacesBothRegister) {
    HotkeyDesk desk;
    desk.coordinator->start();
    desk.coordinator->apply();

    // The recorder stores one chord at a time: the first takes the other's, which still holds it.
    desk.settings.setHotkey(HotkeyAction::fixLastWord, kOptionShiftSpace);
    desk.time.settle();
    EXPECT_EQ(desk.delegate.reports.back(), (Errors{{HotkeyAction::fixLastWord, HotkeyRegistrar::kHotkeyExists}}));
    desk.settings.setHotkey(HotkeyAction::fixSelection, kOptionSpace);
    desk.time.settle();

    EXPECT_EQ(desk.registered(), (Registered{{HotkeyAction::fixLastWord, kOptionShiftSpace},
                                             {HotkeyAction::fixSelection, kOptionSpace},
                                             {HotkeyAction::undoLastCorrection, kControlOptionZ}}));
    EXPECT_EQ(desk.delegate.reports.back(), Errors{});
}

TEST(HotkeyConfigurationCoordinatorTest, CoordinatorGoneBeforeTheChangeIsReadAppliesNothing) {
    HotkeyDesk desk;
    desk.coordinator->start();
    desk.settings.setHotkey(HotkeyAction::fixLastWord, kControlOptionF);
    desk.coordinator.reset();

    desk.time.settle();

    EXPECT_TRUE(desk.desktop.hotkeys.registerRequests.empty());
}

TEST(HotkeyConfigurationCoordinatorTest, EachPressRunsItsActionOnALaterTurn) {
    HotkeyDesk desk;
    desk.settings.setClipboardHistoryEnabled(true);
    desk.settings.setHotkey(HotkeyAction::systemCopy, kControlOptionC);
    desk.settings.setHotkey(HotkeyAction::systemPaste, kControlOptionB);
    desk.coordinator->apply();

    const std::pair<Hotkey, HotkeyAction> presses[] = {
        {kOptionSpace, HotkeyAction::fixLastWord},           {kOptionShiftSpace, HotkeyAction::fixSelection},
        {kControlOptionZ, HotkeyAction::undoLastCorrection}, {kControlOptionV, HotkeyAction::clipboardHistory},
        {kControlOptionC, HotkeyAction::systemCopy},         {kControlOptionB, HotkeyAction::systemPaste},
    };
    for (const auto& [hotkey, action] : presses) {
        SCOPED_TRACE(hotkey.displayString());
        desk.delegate.performed.clear();

        EXPECT_EQ(desk.press(hotkey), HotkeyRegistrar::kNoError);
        EXPECT_TRUE(desk.delegate.performed.empty());
        desk.time.settle();

        EXPECT_EQ(desk.delegate.performed, std::vector<HotkeyAction>{action});
    }
}

}  // namespace
}  // namespace orv
