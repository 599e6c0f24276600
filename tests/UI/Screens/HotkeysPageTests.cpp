#include "ScreenTesting.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/Keys/HotkeySettingsKeys.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Screens/HotkeyEditor.hpp"
#include "UI/Screens/HotkeyShortcutRow.hpp"
#include "UI/Screens/HotkeysPage.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using HotkeysScreenContent::RegistrationErrors;

class HotkeysPageTest : public ::testing::Test {
protected:
    HotkeysPageTest() { ensureKitApplication(); }

    std::unique_ptr<HotkeysScreenView> makePage(const LocalizedBundle& texts = englishTexts()) {
        auto page = std::make_unique<HotkeysScreenView>(texts, HotkeysPageServices{settings_, errors_});
        page->resize(760, 1400);
        page->show();
        QApplication::processEvents();
        return page;
    }

    // The row's editor, recording after a click on its caps.
    static HotkeyEditor* startRecording(const HotkeysScreenView& page, HotkeyAction action) {
        HotkeyEditor* editor = page.rows()[static_cast<std::size_t>(action)]->editor();
        click(editor->recordButton());
        return editor;
    }

    static void press(HotkeyEditor* editor, int key, Qt::KeyboardModifiers modifiers) {
        // Sent as is: QTest knows no text for keys outside Latin-1.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(editor, &event);
        settle();
    }

    std::optional<std::string> stored(const std::string& key) const { return defaults_.string(key); }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    Observable<RegistrationErrors> errors_;
};

TEST_F(HotkeysPageTest, RecordsAChordFromTheKeyboardIntoItsOwnSettingOnly) {
    struct Case {
        HotkeyAction action;
        std::string key;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        std::string json;
    };
    // Ctrl is Command, Alt is Option and Meta is Control; a Russian letter is found by its key's place.
    const std::vector<Case> cases = {
        {HotkeyAction::fixLastWord, "fixLastWordHotkey", Qt::Key_Space, Qt::AltModifier,
         R"({"keyCode":49,"modifiers":2048})"},
        {HotkeyAction::undoLastCorrection, "undoLastCorrectionHotkey", Qt::Key_Z, Qt::MetaModifier | Qt::AltModifier,
         R"({"keyCode":6,"modifiers":6144})"},
        {HotkeyAction::fixSelection, "fixSelectionHotkey", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
         R"({"keyCode":40,"modifiers":768})"},
        {HotkeyAction::clipboardHistory, "clipboardHistoryHotkey", 0x042F, Qt::AltModifier,
         R"({"keyCode":6,"modifiers":2048})"},
        {HotkeyAction::systemPaste, "systemPasteHotkey", Qt::Key_Tab, Qt::ControlModifier,
         R"({"keyCode":48,"modifiers":256})"},
    };
    for (const Case& test : cases) {
        const auto page = makePage();
        HotkeyEditor* editor = startRecording(*page, test.action);
        ASSERT_TRUE(editor->isRecording());
        press(editor, test.qtKey, test.modifiers);
        EXPECT_FALSE(editor->isRecording()) << test.json;
        EXPECT_EQ(stored(test.key), test.json);
        for (const HotkeySettingKey& other : kHotkeySettingKeys) {
            if (other.key.name != test.key) {
                EXPECT_FALSE(defaults_.contains(other.key.name)) << other.key.name << " after " << test.json;
            }
        }
        defaults_.remove(test.key);
    }
}

TEST_F(HotkeysPageTest, WithoutACommandModifierTheChordIsRefusedAndRecordingGoesOn) {
    const auto page = makePage();
    HotkeyEditor* editor = startRecording(*page, HotkeyAction::fixLastWord);
    press(editor, Qt::Key_A, Qt::ShiftModifier);
    press(editor, Qt::Key_A, Qt::NoModifier);
    press(editor, Qt::Key_Shift, Qt::ShiftModifier);
    press(editor, Qt::Key_Control, Qt::ControlModifier);
    press(editor, Qt::Key_F35, Qt::ControlModifier);
    EXPECT_TRUE(editor->isRecording());
    EXPECT_EQ(stored("fixLastWordHotkey"), std::nullopt);

    // Escape cancels with any modifiers and writes nothing.
    press(editor, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(editor->isRecording());
    EXPECT_EQ(stored("fixLastWordHotkey"), std::nullopt);
}

TEST_F(HotkeysPageTest, ResetStoresTheDefaultChordAndIsOffWhileTheDefaultIsShown) {
    settings_.setHotkey(HotkeyAction::fixSelection, {40, 0x300});
    const auto page = makePage();
    HotkeyEditor* editor = page->rows()[1]->editor();
    EXPECT_TRUE(editor->resetButton()->isEnabled());
    EXPECT_FALSE(page->rows()[0]->editor()->resetButton()->isEnabled());

    startRecording(*page, HotkeyAction::fixSelection);
    click(editor->resetButton());
    EXPECT_EQ(stored("fixSelectionHotkey"), R"({"keyCode":49,"modifiers":2560})");
    EXPECT_TRUE(editor->isRecording()) << "a reset does not end the recording";
    EXPECT_FALSE(editor->resetButton()->isEnabled());
}

TEST_F(HotkeysPageTest, RegistrationFailuresShowInTheirRowsAndAtTheEnd) {
    const auto page = makePage();
    const std::string line = "Fix last word failed to register (OSStatus -9878)";
    EXPECT_FALSE(showsText(*page, line));

    errors_.set({{HotkeyAction::systemPaste, -50}, {HotkeyAction::fixLastWord, -9878}});
    settle();
    for (std::size_t index = 0; index < page->rows().size(); ++index) {
        EXPECT_EQ(page->rows()[index]->issue() != nullptr, index == 0 || index == 5) << index;
    }
    EXPECT_TRUE(showsText(*page, line));
    EXPECT_TRUE(showsText(*page, "System Paste failed to register (OSStatus -50)"));

    errors_.set({});
    settle();
    EXPECT_EQ(page->rows()[0]->issue(), nullptr);
    EXPECT_FALSE(showsText(*page, line));
}

TEST_F(HotkeysPageTest, OnTheXSessionAFailedGrabShowsTheXServersAnswerTranslated) {
    defaults_.set(kUILanguageKey, std::string("ru"));
    const LocalizedBundle x11{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; },
                              DesktopVocabulary::x11};
    errors_.set({{HotkeyAction::systemPaste, -50}});
    const auto page = makePage(x11);
    EXPECT_TRUE(showsText(*page, "Системная вставка не удалось зарегистрировать (такой клавиши нет в раскладке "
                                 "клавиатуры, или ошибка X BadValue)"));
    ASSERT_NE(page->rows()[5]->issue(), nullptr);
    std::vector<std::string> issue;
    for (const QLabel* label : page->rows()[5]->issue()->findChildren<QLabel*>()) {
        issue.push_back(label->text().toStdString());
    }
    EXPECT_NE(std::find(issue.begin(), issue.end(),
                        "Причина: такой клавиши нет в раскладке клавиатуры, или ошибка X BadValue"),
              issue.end());
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("OSStatus"))) << label->text().toStdString();
    }
}

TEST_F(HotkeysPageTest, GroupsStartClosedAndTheTapKeyDrivesBadgeAndPanel) {
    settings_.setLayoutSwitchTrigger(LayoutSwitchTrigger::off);
    const auto page = makePage();
    EXPECT_TRUE(shown<HotkeyShortcutRow>(*page).empty());
    EXPECT_TRUE(showsText(*page, "Tap gestures are off"));
    EXPECT_EQ(shown<OVBadge>(*page).front()->content().text, "tap flow off");

    settings_.setLayoutSwitchTrigger(LayoutSwitchTrigger::rightCommand);
    settle();
    EXPECT_EQ(shown<OVBadge>(*page).front()->content().text, "R ⌘ flow");
    EXPECT_FALSE(showsText(*page, "Tap gestures are off"));
    EXPECT_TRUE(showsText(*page, "Fix + remember"));
}

}  // namespace
}  // namespace orv
