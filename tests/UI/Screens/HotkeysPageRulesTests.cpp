#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using namespace HotkeysScreenContent;
using Keys = std::vector<std::string>;

class HotkeysPageRulesTest : public ::testing::Test {
protected:
    std::vector<Shortcut> allShortcuts(const RegistrationErrors& errors = {},
                                       DesktopVocabulary vocabulary = DesktopVocabulary::mac) const {
        std::vector<Shortcut> rows = globalShortcuts(settings_, errors, vocabulary);
        for (const Shortcut& row : systemShortcuts(settings_.hotkey(HotkeyAction::systemCopy),
                                                   settings_.hotkey(HotkeyAction::systemPaste), errors, vocabulary)) {
            rows.push_back(row);
        }
        return rows;
    }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(HotkeysPageRulesTest, ConflictIsOnlyTheHotKeyExistsStatus) {
    struct Case {
        std::int32_t status;
        bool isConflict;
        std::string badgeKey;
        std::string titleKey;
        std::optional<std::string> statusText;
    };
    const std::vector<Case> cases = {
        {-9878, true, "hotkeys.registration.conflict.badge", "hotkeys.registration.conflict.title", std::nullopt},
        {-50, false, "hotkeys.registration.issue.badge", "hotkeys.registration.failed.title", "OSStatus -50"},
        {0, false, "hotkeys.registration.issue.badge", "hotkeys.registration.failed.title", "OSStatus 0"},
        {9878, false, "hotkeys.registration.issue.badge", "hotkeys.registration.failed.title", "OSStatus 9878"},
    };
    for (const Case& test : cases) {
        const RegistrationIssue issue = registrationIssue(HotkeyAction::fixSelection, test.status);
        EXPECT_EQ(issue.action, HotkeyAction::fixSelection);
        EXPECT_EQ(issue.status, test.status);
        EXPECT_EQ(issue.isConflict, test.isConflict) << test.status;
        EXPECT_EQ(issue.badgeKey, test.badgeKey) << test.status;
        EXPECT_EQ(issue.titleKey, test.titleKey) << test.status;
        EXPECT_EQ(issue.messageKey.ends_with(".message"), true);
        EXPECT_EQ(issue.recoveryKey.ends_with(".recovery"), true);
        EXPECT_EQ(issue.statusText, test.statusText) << test.status;
    }
}

TEST_F(HotkeysPageRulesTest, KeyCapsAreTheModifiersThenEachWordOfTheKeyName) {
    struct Case {
        Hotkey hotkey;
        Keys simulated;
        Keys x11;
    };
    const std::vector<Case> cases = {
        {{49, 0x800}, {"⌥", "Space"}, {"Alt", "Space"}},
        {{6, 0x1800}, {"⌃", "⌥", "Z"}, {"Super", "Alt", "Z"}},
        {{40, 0x300}, {"⇧", "⌘", "K"}, {"Ctrl", "Shift", "K"}},
        {{122, 0x100}, {"⌘", "Key", "122"}, {"Ctrl", "Key", "122"}},
        {{117, 0x800}, {"⌥", "Forward", "Delete"}, {"Alt", "Delete"}},
        {{51, 0x100}, {"⌘", "Delete"}, {"Ctrl", "Backspace"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(keys(test.hotkey, DesktopVocabulary::mac), test.simulated) << test.hotkey.displayString();
        EXPECT_EQ(keys(test.hotkey, DesktopVocabulary::x11), test.x11) << test.hotkey.displayString();
    }
}

TEST_F(HotkeysPageRulesTest, UnsetOrUnusableChordsShowTheDefaultsAndReadingWritesNothing) {
    defaults_.set("undoLastCorrectionHotkey", std::string("not json"));
    defaults_.set("clipboardHistoryHotkey", std::string(R"({"keyCode":53,"modifiers":2048})"));
    defaults_.set("systemCopyHotkey", std::string(R"({"keyCode":8,"modifiers":4352})"));
    const std::vector<Shortcut> rows = allShortcuts();
    const std::vector<std::pair<std::string, Keys>> expected = {
        {"fix-last-word", {"⌥", "Space"}},         {"fix-selection", {"⌥", "⇧", "Space"}},
        {"undo-last-correction", {"⌃", "⌥", "Z"}}, {"clipboard-history", {"⌃", "⌥", "V"}},
        {"system-copy", {"⌃", "⌘", "C"}},          {"system-paste", {"⌘", "V"}},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].id, expected[index].first);
        EXPECT_EQ(rows[index].keys, expected[index].second) << rows[index].id;
        EXPECT_EQ(rows[index].registrationIssue, std::nullopt);
    }
    EXPECT_EQ(defaults_.string("fixLastWordHotkey"), std::nullopt);
    EXPECT_EQ(defaults_.string("undoLastCorrectionHotkey"), "not json");

    // On the X session the same rows name the keys their grabs hold.
    const std::vector<Keys> x11 = {{"Alt", "Space"},      {"Alt", "Shift", "Space"}, {"Super", "Alt", "Z"},
                                   {"Super", "Alt", "V"}, {"Super", "Ctrl", "C"},    {"Ctrl", "V"}};
    const std::vector<Shortcut> x11Rows = allShortcuts({}, DesktopVocabulary::x11);
    ASSERT_EQ(x11Rows.size(), x11.size());
    for (std::size_t index = 0; index < x11Rows.size(); ++index) {
        EXPECT_EQ(x11Rows[index].keys, x11[index]) << x11Rows[index].id;
    }
}

TEST_F(HotkeysPageRulesTest, FailuresMarkTheirRowsAndAreListedInActionOrder) {
    const RegistrationErrors errors = {{HotkeyAction::systemPaste, -50}, {HotkeyAction::fixLastWord, -9878}};
    const std::vector<Shortcut> rows = allShortcuts(errors);
    for (const Shortcut& row : rows) {
        const bool failed = row.action == HotkeyAction::systemPaste || row.action == HotkeyAction::fixLastWord;
        EXPECT_EQ(row.registrationIssue.has_value(), failed) << row.id;
    }
    EXPECT_TRUE(rows.front().registrationIssue->isConflict);
    EXPECT_FALSE(rows.back().registrationIssue->isConflict);
    EXPECT_EQ(failureLines(errors, texts_),
              (std::vector<std::string>{"Fix last word failed to register (OSStatus -9878)",
                                        "System Paste failed to register (OSStatus -50)"}));
    EXPECT_TRUE(failureLines({}, texts_).empty());
}

// A key grab answers in the X server's terms, which a Linux user can look up; a Carbon status code means nothing
// there.
TEST_F(HotkeysPageRulesTest, OnTheXSessionAFailedGrabReadsAsTheXServersAnswer) {
    const LocalizedBundle x11{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; },
                              DesktopVocabulary::x11};
    const RegistrationErrors errors = {{HotkeyAction::systemPaste, -50}, {HotkeyAction::fixLastWord, -9878}};
    EXPECT_EQ(failureLines(errors, x11),
              (std::vector<std::string>{
                  "Fix last word failed to register (X error BadAccess: the keys are grabbed already)",
                  "System Paste failed to register (no such key in the keyboard map, or X error BadValue)"}));
    // A taken chord shows as a conflict, with no status line; the other failure gives the server's answer.
    const std::vector<Shortcut> rows = allShortcuts(errors, DesktopVocabulary::x11);
    EXPECT_EQ(rows.front().registrationIssue->statusText, std::nullopt);
    EXPECT_EQ(rows.back().registrationIssue->statusText, "no such key in the keyboard map, or X error BadValue");

    defaults_.set(kUILanguageKey, std::string("ru"));
    EXPECT_EQ(failureLines({{HotkeyAction::systemPaste, -50}}, x11),
              std::vector<std::string>{"Системная вставка не удалось зарегистрировать (такой клавиши нет в раскладке "
                                       "клавиатуры, или ошибка X BadValue)"});
}

// On the X session the program's own copies and pastes are always Ctrl+C and Ctrl+V, whatever these are set to,
// and Fix selection reads the selection without copying: the System shortcuts say what they do there instead. The
// simulated desktop copies and pastes through them, in its own window too, and keeps their words.
TEST_F(HotkeysPageRulesTest, OnTheXSessionTheSystemShortcutsSayWhatTheyDoThere) {
    struct Case {
        DesktopVocabulary vocabulary;
        std::string language;
        // What the group's subtitle and the copy and paste rows' details say.
        std::string subtitle, copy, paste;
    };
    const std::vector<Case> cases = {
        {DesktopVocabulary::mac, "en", "during replacement", "copy command", "paste command"},
        {DesktopVocabulary::standIn, "en", "during replacement", "copy command", "paste command"},
        {DesktopVocabulary::x11, "en",
         "always copies and pastes with Ctrl+C and Ctrl+V, whatever is set here, and Fix selection reads the selected "
         "text without copying it",
         "have the focused app copy: Orvelandis sends it Ctrl+C",
         "have the focused app paste: Orvelandis sends it Ctrl+V"},
        {DesktopVocabulary::x11, "ru",
         "всегда копирует и вставляет через Ctrl+C и Ctrl+V, что бы здесь ни было задано, а «Исправить выделенное» "
         "читает выделенный текст, не копируя его",
         "скопировало: Orvelandis пошлёт ему Ctrl+C", "вставило: Orvelandis пошлёт ему Ctrl+V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + std::to_string(static_cast<int>(c.vocabulary)));
        defaults_.set(kUILanguageKey, c.language);
        const LocalizedBundle texts{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; },
                                    c.vocabulary};
        const std::vector<Shortcut> rows = allShortcuts({}, c.vocabulary);
        ASSERT_EQ(rows.size(), 6U);
        const std::string subtitle = texts.localizedString(kSystemShortcutsSubtitle);
        const std::string copy = texts.localizedString(rows[4].detail);
        const std::string paste = texts.localizedString(rows[5].detail);
        EXPECT_NE(subtitle.find(c.subtitle), std::string::npos) << subtitle;
        EXPECT_NE(copy.find(c.copy), std::string::npos) << copy;
        EXPECT_NE(paste.find(c.paste), std::string::npos) << paste;
    }
}

TEST_F(HotkeysPageRulesTest, TapKeyNamesTheBadgeTipAndGestures) {
    struct Case {
        std::string stored;
        TapFlowBadge badge;
        Tip tip;
    };
    const std::vector<Case> cases = {
        {"off", {"tap flow off", OVBadgeTone::neutral}, {"Tip: run Fix last word to learn correction pairs.", {}, ""}},
        {"rightCommand",
         {"R ⌘ flow", OVBadgeTone::orange},
         {"Tip: double-tap", "R ⌘", "to fix and remember the last word."}},
        {"capsLock", {"⇪ flow", OVBadgeTone::orange}, {"Tip: double-tap", "⇪", "to fix and remember the last word."}},
        // A stored name of no key is Left Shift, and stays stored as it was.
        {"hyperKey",
         {"L ⇧ flow", OVBadgeTone::orange},
         {"Tip: double-tap", "L ⇧", "to fix and remember the last word."}},
    };
    for (const Case& test : cases) {
        settings_.setLayoutSwitchTriggerRaw(test.stored);
        const LayoutSwitchTrigger trigger = settings_.layoutSwitchTrigger();
        EXPECT_EQ(tapFlowBadge(trigger, texts_), test.badge) << test.stored;
        EXPECT_EQ(tip(trigger, texts_), test.tip) << test.stored;
        const std::vector<TapGesture> gestures = tapGestures(trigger, texts_);
        if (trigger == LayoutSwitchTrigger::off) {
            EXPECT_TRUE(gestures.empty());
            continue;
        }
        ASSERT_EQ(gestures.size(), 3u);
        for (const TapGesture& gesture : gestures) {
            EXPECT_EQ(gesture.keyLabel, *test.tip.keyCap);
        }
        EXPECT_EQ(gestures[0].tapCount, "1×");
        EXPECT_EQ(gestures[1].id, "fix-remember");
        EXPECT_EQ(gestures[2].tapCount, "3×");
        EXPECT_EQ(settings_.layoutSwitchTriggerRaw(), test.stored);
    }
}

TEST_F(HotkeysPageRulesTest, OnTheXSessionTapKeysAreNamedAsPrintedOnThem) {
    const auto english = [] { return SystemLanguages{{"en"}, "en_US"}; };
    const LocalizedBundle x11{Bundle::main(), defaults_, english, DesktopVocabulary::x11};
    const std::vector<std::pair<LayoutSwitchTrigger, std::string>> cases = {
        {LayoutSwitchTrigger::leftShift, "L Shift"},    {LayoutSwitchTrigger::rightShift, "R Shift"},
        {LayoutSwitchTrigger::capsLock, "Caps Lock"},   {LayoutSwitchTrigger::leftOption, "L Alt"},
        {LayoutSwitchTrigger::rightOption, "R Alt"},    {LayoutSwitchTrigger::leftControl, "L Super"},
        {LayoutSwitchTrigger::rightControl, "R Super"}, {LayoutSwitchTrigger::leftCommand, "L Ctrl"},
        {LayoutSwitchTrigger::rightCommand, "R Ctrl"},  {LayoutSwitchTrigger::off, "Off"},
    };
    for (const auto& [trigger, label] : cases) {
        EXPECT_EQ(keyLabel(trigger, x11), label) << toString(trigger);
    }
    EXPECT_EQ(tip(LayoutSwitchTrigger::rightCommand, x11),
              (Tip{"Tip: double-tap", "R Ctrl", "to fix and remember the last word."}));
}

TEST_F(HotkeysPageRulesTest, RussianInterfaceTranslatesWordsButNotCaps) {
    defaults_.set(kUILanguageKey, std::string("ru"));
    EXPECT_EQ(keyLabel(LayoutSwitchTrigger::leftOption, texts_), "L ⌥");
    EXPECT_EQ(keyLabel(LayoutSwitchTrigger::off, texts_), "Выкл.");
    const std::vector<std::string> lines = failureLines({{HotkeyAction::undoLastCorrection, -9878}}, texts_);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().find("Undo"), std::string::npos);
    EXPECT_NE(lines.front().find("-9878"), std::string::npos);
}

}  // namespace
}  // namespace orv
