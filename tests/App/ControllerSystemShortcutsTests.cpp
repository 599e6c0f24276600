#include "App/ControllerDesk.hpp"
#include "App/Simulated/SimulatedPasteTargets.hpp"
#include "Output/CGEventSystemShortcutPoster.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

const Hotkey kOptionC{Hotkey::kCKey, Hotkey::kOption};
const Hotkey kOptionV{Hotkey::kVKey, Hotkey::kOption};

// The user chose Option-C and Option-V as the program's System Copy and System Paste hotkeys. The notes take no
// Accessibility writes and show no menu bar, as every application on X11: whatever the program makes them copy
// or paste goes through posted shortcuts.
struct AlternativeChordsDesk : ControllerDesk {
    AlternativeChordsDesk() {
        grantPermissions();
        settings.setHotkey(HotkeyAction::systemCopy, kOptionC);
        settings.setHotkey(HotkeyAction::systemPaste, kOptionV);
        SimApplication& notes = *desktop.applications.frontmost();
        notes.focusedField->valueSettable = false;
        notes.menuBar.reset();
    }

    void press(const Hotkey& hotkey) {
        desktop.hotkeys.press({hotkey.keyCode, hotkey.modifiers});
        time.advance(2);
    }

    // The key events posted since the given count, as the shortcut poster spells a chord.
    std::vector<CGEventSystemShortcutPoster::KeyStroke> strokesSince(std::size_t count) const {
        std::vector<CGEventSystemShortcutPoster::KeyStroke> strokes;
        const std::vector<PostedKeyEvent>& posted = simulated.postedKeys();
        for (std::size_t index = count; index < posted.size(); ++index) {
            strokes.push_back({posted[index].keyCode, posted[index].isDown, posted[index].flags});
        }
        return strokes;
    }
};

// The stored chords are the user's way of asking the program; what the program posts to make an application copy
// or paste is always the system's own chord, the only one the application answers.
TEST(ControllerSystemShortcuts, TheProgramsOwnCopiesAndPastesPostTheSystemChords) {
    const struct {
        const char* name;
        std::function<void(AlternativeChordsDesk&)> act;
        std::string field;
    } cases[] = {
        {"automatic correction", [](AlternativeChordsDesk& desk) { desk.type("ghbdtn "); }, "привет "},
        {"fix selection",
         [](AlternativeChordsDesk& desk) {
             desk.desktop.applications.focusedField()->setValue("ghbdtn");
             desk.desktop.applications.focusedField()->select({0, 6});
             desk.press({Hotkey::kSpaceKey, Hotkey::kShift | Hotkey::kOption});
         },
         "привет"},
        {"clipboard history paste",
         [](AlternativeChordsDesk& desk) {
             desk.settings.setClipboardHistoryEnabled(true);
             desk.time.settle();
             desk.desktop.pasteboard.copyText("kept");
             desk.time.advance(1);
             ClipboardHistoryStore& history = desk.controller->clipboardHistory();
             ASSERT_EQ(history.items().size(), 1U);
             history.pasteItem(history.items().front(),
                               runningApplication(*desk.desktop.applications.find(ControllerDesk::kNotes)));
             desk.time.advance(2);
         },
         "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlternativeChordsDesk desk;
        desk.launch();

        c.act(desk);

        EXPECT_EQ(desk.fieldText(), c.field);
    }
}

// Pressing a stored chord makes the application copy or paste once, through the system's chord alone.
TEST(ControllerSystemShortcuts, TheStoredChordsPerformTheSystemCommandOnce) {
    AlternativeChordsDesk desk;
    desk.launch();
    desk.desktop.pasteboard.copyText("pasted");

    desk.press(kOptionV);

    EXPECT_EQ(desk.fieldText(), "pasted");
    EXPECT_EQ(desk.strokesSince(0), CGEventSystemShortcutPoster::keyStrokes(Hotkey::kVKey, Hotkey::kCommandFlag));

    desk.desktop.applications.focusedField()->select({0, 3});
    const std::size_t before = desk.simulated.postedKeys().size();
    desk.press(kOptionC);

    EXPECT_EQ(desk.desktop.pasteboard.plainText(), "pas");
    EXPECT_EQ(desk.strokesSince(before),
              CGEventSystemShortcutPoster::keyStrokes(Hotkey::kCKey, Hotkey::kCommandFlag));
}

}  // namespace
}  // namespace orv
