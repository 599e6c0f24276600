#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryKeyPanel.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr std::int64_t kEscapeKeyCode = 53;

// The program with its clipboard history on, the notes application in front: what a person meets who opens
// the history over their note.
struct ProgramWithHistory {
    ProgramWithHistory() { program.launch(); }
    ~ProgramWithHistory() {
        program.clipboardPanels().dismissPanel();
        program.terminate();
    }

    // The copies the history recorded while the program ran, waited for as the real poll takes them.
    bool copy(const std::string& text) {
        program.desktop().pasteboard.copyText(text);
        const auto& items = program.controller().clipboardHistory().items();
        return QTest::qWaitFor(
            [&] { return !items.empty() && items.front().plainText == std::optional<std::string>(text); }, 3000);
    }
    void pressHistoryHotkey() { program.desktop().hotkeys.press({Hotkey::kVKey, Hotkey::kControl | Hotkey::kOption}); }

    ClipboardHistoryKeyPanel* panel() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* panel = dynamic_cast<ClipboardHistoryKeyPanel*>(window)) {
                return panel;
            }
        }
        return nullptr;
    }
    bool waitForPanel(bool visible) {
        return QTest::qWaitFor([&] { return program.clipboardPanels().isPanelVisible() == visible; }, 3000);
    }
    QLineEdit* searchField() const { return panel()->content()->searchField(); }
    std::string note() { return program.scene().field(SimulatedScene::Place::note)->text; }

    bool applicationReady = (ensureKitApplication(), true);
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;
    bool configured = (defaults.set("hasOnboarded", PropertyListValue(true)),
                       defaults.set("clipboardHistoryEnabled", PropertyListValue(true)), true);
    DesktopApplication program{mainQueue, defaults, DesktopApplication::UserFiles::leftAlone};
    bool permitted = (program.permissions().grantBoth(), true);
};

TEST(ClipboardPanelScenario, TheHotkeyOpensTheHistoryAndReturnPastesTheFoundCopyIntoTheNote) {
    ProgramWithHistory running;
    ASSERT_TRUE(running.copy("alpha notes"));
    ASSERT_TRUE(running.copy("beta draft"));

    running.pressHistoryHotkey();
    ASSERT_TRUE(running.waitForPanel(true));
    ASSERT_NE(running.panel(), nullptr);
    EXPECT_EQ(running.panel()->content()->rows().size(), 2u);

    QTest::keyClicks(running.searchField(), "alpha");
    ASSERT_EQ(running.panel()->content()->rows().size(), 1u);
    const QPointer<ClipboardHistoryPanelView> content = running.panel()->content();
    QTest::keyClick(running.searchField(), Qt::Key_Return);
    EXPECT_FALSE(running.program.clipboardPanels().isPanelVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.note().find("alpha notes") != std::string::npos; }, 3000))
        << running.note();
    // Closed, the panel no longer follows the history: its content goes on the next turn of the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(content.isNull());

    // The hotkey toggles: a second press closes what the first opened.
    running.pressHistoryHotkey();
    ASSERT_TRUE(running.waitForPanel(true));
    running.pressHistoryHotkey();
    EXPECT_TRUE(running.waitForPanel(false));
}

TEST(ClipboardPanelScenario, EscapeEmptiesTheSearchBeforeItClosesThePanel) {
    ProgramWithHistory running;
    ASSERT_TRUE(running.copy("alpha notes"));
    running.pressHistoryHotkey();
    ASSERT_TRUE(running.waitForPanel(true));
    QTest::keyClicks(running.searchField(), "zz");

    running.program.desktop().typeKeyCode(kEscapeKeyCode);
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.searchField()->text().isEmpty(); }, 3000));
    EXPECT_TRUE(running.program.clipboardPanels().isPanelVisible());
    running.program.desktop().typeKeyCode(kEscapeKeyCode);
    EXPECT_TRUE(running.waitForPanel(false));
}

TEST(ClipboardPanelScenario, ThePanelClosesWhenItLosesTheKeyboard) {
    ProgramWithHistory running;
    running.pressHistoryHotkey();
    ASSERT_TRUE(running.waitForPanel(true));
    ASSERT_TRUE(QTest::qWaitForWindowActive(running.panel()));

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_TRUE(running.waitForPanel(false));
}

}  // namespace
}  // namespace orv
