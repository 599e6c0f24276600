#include "App/ControllerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The road of one correction: the tap, the engine, the replacer into the field, the input source, the
// statistics.
TEST(ControllerTyping, AWordTypedInTheWrongLayoutIsCorrectedAndCounted) {
    ControllerDesk desk;
    desk.grantPermissions();
    MenuBarController& controller = desk.launch();
    ASSERT_TRUE(controller.isMonitorRunning.get());

    desk.type("ghbdtn ");

    EXPECT_EQ(desk.fieldText(), "привет ");
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::russian);
    EXPECT_EQ(desk.automaticCorrections(), 1);
    EXPECT_EQ(controller.lastOutcome.get(), ReplacementOutcome::replaced);
    ASSERT_TRUE(controller.lastReversibleCorrection.get());
    EXPECT_EQ(controller.lastReversibleCorrection.get()->replacement, "привет");
    EXPECT_EQ(controller.impactSnapshot.get().automaticCorrections, 1);
}

// A screen showing the statistics sees the correction counted as soon as it is planned, before the field has
// taken the replacement, or even the space.
TEST(ControllerTyping, AListenerSeesTheCorrectionCountedWhenItIsPlanned) {
    ControllerDesk desk;
    desk.grantPermissions();
    MenuBarController& controller = desk.launch();
    std::optional<std::string> fieldWhenFirstCounted;
    const Subscription subscription =
        controller.impactSnapshot.subscribe([&](const CorrectionImpactSnapshot& snapshot) {
            if (snapshot.automaticCorrections == 1 && !fieldWhenFirstCounted) {
                fieldWhenFirstCounted = desk.fieldText();
            }
        });

    desk.type("ghbdtn ");

    EXPECT_EQ(desk.fieldText(), "привет ");
    EXPECT_EQ(fieldWhenFirstCounted, "ghbdtn");
}

// Where the program must keep its hands off, the word stays as typed and nothing is counted.
TEST(ControllerTyping, GuardedContextsAreLeftAlone) {
    const struct {
        const char* name;
        void (*prepare)(ControllerDesk&);
    } cases[] = {
        {"password field", [](ControllerDesk& desk) { desk.desktop.applications.focusedField()->secure = true; }},
        {"secure input", [](ControllerDesk& desk) { desk.desktop.applications.secureEventInput = true; }},
        {"disabled application", [](ControllerDesk& desk) { desk.settings.addToBlacklist(ControllerDesk::kNotes); }},
        {"full-screen window",
         [](ControllerDesk& desk) { desk.desktop.applications.frontmost()->focusedWindowFullScreen = true; }},
        {"correction off", [](ControllerDesk& desk) { desk.settings.setIsEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerDesk desk;
        desk.grantPermissions();
        c.prepare(desk);
        desk.launch();

        desk.type("ghbdtn ");

        EXPECT_EQ(desk.fieldText(), "ghbdtn ");
        EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::us);
        EXPECT_EQ(desk.automaticCorrections(), 0);
    }
}

// Where no password field can be told from a plain one, every field may be one: what is typed is neither corrected
// nor judged where the status menu shows it, and nothing of it is counted or stored. The user's own fix and its undo
// still go in, and they store nothing either. Once the fields can be told apart, correction comes back.
TEST(ControllerTyping, WhereNoPasswordFieldCanBeRecognisedNothingTypedIsCorrectedOrKept) {
    using enum PasswordFieldRecognition;
    for (const PasswordFieldRecognition recognition : {starting, noSessionBus, noAccessibilityBus}) {
        SCOPED_TRACE(static_cast<int>(recognition));
        ControllerDesk desk;
        desk.grantPermissions();
        desk.settings.setLearnFromManualHotkey(true);
        desk.simulated.accessibility().setPasswordFieldRecognition(recognition);
        MenuBarController& controller = desk.launch();
        EXPECT_EQ(controller.passwordFieldRecognition.get(), recognition);

        desk.type("ghbdtn ");
        EXPECT_EQ(desk.fieldText(), "ghbdtn ");
        EXPECT_FALSE(controller.lastCorrectionDiagnostic.get());

        desk.desktop.hotkeys.press({Hotkey::kSpaceKey, Hotkey::kOption});
        desk.time.advance(2);
        EXPECT_EQ(desk.fieldText(), "привет ");
        desk.desktop.hotkeys.press({Hotkey::kZKey, Hotkey::kControl | Hotkey::kOption});
        desk.time.advance(2);
        EXPECT_EQ(desk.fieldText(), "ghbdtn ");

        const CorrectionStatsState stored = desk.statistics.loadState();
        EXPECT_EQ(stored.automaticCorrections + stored.manualCorrections, 0);
        EXPECT_EQ(stored.typingCharacters, 0);
        EXPECT_TRUE(stored.recentExamples.empty());
        EXPECT_TRUE(stored.lifetimeMostCorrectedWords.empty());
        EXPECT_TRUE(desk.learned.cachedState().entries.empty());
        EXPECT_TRUE(desk.blocked.cachedKeys().entries.empty());

        desk.simulated.accessibility().setPasswordFieldRecognition(recognised);
        EXPECT_EQ(controller.passwordFieldRecognition.get(), recognised);
        desk.type("vbh ");
        EXPECT_EQ(desk.fieldText(), "ghbdtn мир ");
    }
}

// Command-V belongs to the application unless the clipboard history was set to open on it; Escape clears the
// history's search first and only a plain Escape counts.
TEST(ControllerTyping, CommandVAndEscapeReachTheHistoryOnlyAsConfigured) {
    const Hotkey commandV{Hotkey::kVKey, Hotkey::kCommand};
    const struct {
        const char* name;
        bool historyEnabled;
        bool historyOnCommandV;
        bool correctionEnabled;
        bool swallowed;
    } cases[] = {
        {"history on Command-V", true, true, true, true},
        {"history on Command-V, correction off", true, true, false, true},
        {"history on its default shortcut", true, false, true, false},
        {"history off", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerDesk desk;
        desk.grantPermissions();
        desk.settings.setClipboardHistoryEnabled(c.historyEnabled);
        desk.settings.setIsEnabled(c.correctionEnabled);
        if (c.historyOnCommandV) {
            desk.settings.setHotkey(HotkeyAction::clipboardHistory, commandV);
        }
        desk.launch();
        desk.desktop.pasteboard.copyText("pasted");

        EXPECT_EQ(desk.desktop.typeKey("v", Hotkey::kCommandFlag), c.swallowed);
        EXPECT_EQ(desk.clipboardPanels.visible, c.swallowed);
        EXPECT_EQ(desk.fieldText(), c.swallowed ? "" : "pasted");
        if (c.swallowed) {
            desk.desktop.typeKey("v", Hotkey::kCommandFlag);
            EXPECT_FALSE(desk.clipboardPanels.visible);
        }
    }

    ControllerDesk desk;
    desk.grantPermissions();
    desk.launch();
    desk.clipboardPanels.visible = true;
    desk.clipboardPanels.search = "abc";
    constexpr std::int64_t kEscape = Hotkey::kEscapeKey;
    EXPECT_FALSE(desk.desktop.typeKeyCode(kEscape, Hotkey::kShiftFlag));
    EXPECT_EQ(desk.clipboardPanels.search, "abc");
    EXPECT_TRUE(desk.desktop.typeKeyCode(kEscape));
    EXPECT_EQ(desk.clipboardPanels.search, "");
    EXPECT_TRUE(desk.clipboardPanels.visible);
    EXPECT_FALSE(desk.desktop.typeKeyCode(kEscape));
    EXPECT_FALSE(desk.clipboardPanels.visible);
}

// A double tap may take back a fresh automatic correction, in the application it happened in only.
TEST(ControllerTyping, ARecentAutomaticCorrectionIsRevertedWithinSixSeconds) {
    const struct {
        const char* name;
        TimeInterval after;
        bool sameApplication;
        bool reverted;
    } cases[] = {
        {"at 6.0 s", 6.0, true, true},
        {"at 6.1 s", 6.1, true, false},
        {"in another application", 1.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerDesk desk;
        desk.grantPermissions();
        MenuBarController& controller = desk.launch();
        desk.type("ghbdtn ");
        ASSERT_EQ(desk.fieldText(), "привет ");
        const Date createdAt = controller.lastReversibleCorrection.get()->createdAt;
        desk.time.advance(c.after - desk.time.clock().now().timeIntervalSince(createdAt));
        if (!c.sameApplication) {
            desk.desktop.applications.activate("com.example.other");
        }

        EXPECT_EQ(controller.revertRecentAutoCorrection(), c.reverted);
        desk.desktop.applications.activate(ControllerDesk::kNotes);
        desk.time.advance(2);
        EXPECT_EQ(desk.fieldText(), c.reverted ? "ghbdtn " : "привет ");
    }
}

// The quick menu pops up on the next turn, and only with the history on, whatever correction does; otherwise
// the system beeps.
TEST(ControllerTyping, TheQuickMenuOpensOnlyWithTheHistoryOn) {
    ControllerDesk desk;
    desk.grantPermissions();
    desk.settings.setIsEnabled(false);
    MenuBarController& controller = desk.launch();

    controller.showClipboardQuickMenu();
    desk.time.settle();
    EXPECT_EQ(desk.clipboardPanels.quickMenus, 0);
    EXPECT_EQ(desk.desktop.beeps, 1);

    desk.settings.setClipboardHistoryEnabled(true);
    controller.showClipboardQuickMenu();
    EXPECT_EQ(desk.clipboardPanels.quickMenus, 0);
    desk.time.settle();
    EXPECT_EQ(desk.clipboardPanels.quickMenus, 1);
}

}  // namespace
}  // namespace orv
