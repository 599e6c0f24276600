#include "Output/ManualFixDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using LayoutSwitchPolicy::BufferedCandidate;

// A hotkey fix with learning from hotkeys allowed: the first fix learns the pair on trial, the second of the
// same pair trusts it and says so.
TEST(ManualFixScenario, FixLastWordReplacesSwitchesAndLearns) {
    ManualFixDesk desk({.text = "say ghbdtn "});
    desk.settings.setLearnFromManualHotkey(true);
    desk.typed("say ghbdtn ");
    desk.run(desk.service.fixLastWord(false));

    EXPECT_EQ(desk.fieldText(), "say привет ");
    EXPECT_EQ(desk.inputSource(), SimInputSource::russian);
    EXPECT_EQ(desk.controller.outcomes, std::vector{ReplacementOutcome::replaced});
    ASSERT_TRUE(desk.learned.entry("ghbdtn"));
    EXPECT_EQ(desk.learned.entry("ghbdtn")->state, LearnedCorrectionState::quarantine);
    EXPECT_EQ(desk.lastNoticeTitle(), "Remembered");
    ASSERT_TRUE(desk.controller.reversible);
    EXPECT_EQ(desk.controller.reversible->appendedBoundary, " ");
    EXPECT_EQ(desk.buffer.lastCompletedWord(), std::nullopt);

    desk.desktop.applications.focusedField()->text = "and ghbdtn ";
    desk.desktop.keyboard.selectLayout(SimInputSource::us);
    desk.typed("and ghbdtn ");
    desk.run(desk.service.fixLastWord(false));

    EXPECT_EQ(desk.fieldText(), "and привет ");
    const auto entry = desk.learned.entry("ghbdtn");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->count, 2);
    EXPECT_EQ(entry->state, LearnedCorrectionState::trusted);
    EXPECT_EQ(desk.lastNoticeDetail(), "ghbdtn -> привет · 2x · 93%");
}

// Once the controller is gone the fix still teaches, switches and forgets the typed text; it only has no one
// to tell.
TEST(ManualFixScenario, FixWithoutTheControllerStillLearnsAndSwitches) {
    ManualFixDesk desk({.text = "say ghbdtn "});
    desk.service.setDelegate(nullptr);
    desk.typed("say ghbdtn ");
    desk.run(desk.service.fixLastWord(true));

    EXPECT_EQ(desk.fieldText(), "say привет ");
    ASSERT_TRUE(desk.learned.entry("ghbdtn"));
    EXPECT_EQ(desk.learned.entry("ghbdtn")->state, LearnedCorrectionState::trusted);
    EXPECT_EQ(desk.inputSource(), SimInputSource::russian);
    EXPECT_EQ(desk.buffer.lastCompletedWord(), std::nullopt);
    EXPECT_TRUE(desk.notices.shown.empty());
}

TEST(ManualFixScenario, UndoRestoresTheWordWithinItsWindowAndBlocksThePair) {
    const struct {
        const char* name;
        TimeInterval after;
        bool sourceWide;
        bool undone;
    } cases[] = {
        {"at once", 0.5, false, true},
        {"at the window's end", 30.0, false, true},
        {"a triple tap blocks the source word", 1, true, true},
        {"too late", 30.1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFixDesk desk({.text = "say ghbdtn "});
        desk.typed("say ghbdtn ");
        desk.run(desk.service.fixLastWord(false));
        ASSERT_EQ(desk.fieldText(), "say привет ");
        desk.time.advance(c.after - 1);

        desk.run(desk.service.undoLast(c.sourceWide));

        EXPECT_FALSE(desk.controller.reversible);
        EXPECT_EQ(desk.fieldText(), c.undone ? "say ghbdtn " : "say привет ");
        EXPECT_EQ(desk.inputSource(), c.undone ? SimInputSource::us : SimInputSource::russian);
        EXPECT_EQ(desk.blocked.isBlocked("ghbdtn", "привет"), c.undone);
        EXPECT_EQ(desk.blocked.isSourceWideBlocked("ghbdtn"), c.undone && c.sourceWide);
        EXPECT_EQ(desk.lastNoticeTitle(), c.undone ? "Undone" : "Nothing to undo");
    }
}

// Asking for the undo is what rejects the correction: the pair is blocked and its learned entry weakened even
// when the application refused the text, and the correction stays on offer for another try.
TEST(ManualFixScenario, FailedUndoStillRejectsTheCorrectionAndCanBeTriedAgain) {
    ManualFixDesk desk({.text = "say ghbdtn "});
    desk.typed("say ghbdtn ");
    desk.run(desk.service.fixLastWord(true));
    ASSERT_EQ(desk.learned.entry("ghbdtn")->count, 1);

    desk.userBlacklist.insert(ManualFixDesk::kEditor);
    desk.run(desk.service.undoLast(false));

    EXPECT_EQ(desk.fieldText(), "say привет ");
    EXPECT_EQ(desk.lastNoticeTitle(), "Undo failed");
    EXPECT_EQ(desk.lastNoticeDetail(), "skippedBlacklisted");
    EXPECT_TRUE(desk.blocked.isBlocked("ghbdtn", "привет"));
    EXPECT_FALSE(desk.learned.entry("ghbdtn"));
    EXPECT_EQ(desk.inputSource(), SimInputSource::russian);
    EXPECT_TRUE(desk.controller.reversible);

    desk.userBlacklist.clear();
    desk.run(desk.service.undoLast(false));

    EXPECT_EQ(desk.fieldText(), "say ghbdtn ");
    EXPECT_EQ(desk.lastNoticeTitle(), "Undone");
    ASSERT_EQ(desk.blocked.cachedKeys().entries.size(), 1u);
    EXPECT_EQ(desk.blocked.cachedKeys().entries.front().count, 2);
    EXPECT_FALSE(desk.controller.reversible);
}

TEST(ManualFixScenario, FixSelectionConvertsTheSelectedText) {
    const struct {
        const char* name;
        FieldSetup field;
        std::string corrected;
        bool reversible;
    } cases[] = {
        {"one word", {.text = "say ghbdtn now", .selection = TextRange{4, 6}}, "say привет now", true},
        // Counted, but undo types back single words only.
        {"two words", {.text = "ghbdtn vbh", .selection = TextRange{0, 10}}, "привет мир", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFixDesk desk(c.field);
        desk.run(desk.service.fixSelection());

        EXPECT_EQ(desk.fieldText(), c.corrected);
        EXPECT_EQ(desk.controller.manualCorrections.size(), 1u);
        EXPECT_EQ(desk.controller.reversible.has_value(), c.reversible);
        EXPECT_EQ(desk.inputSource(), SimInputSource::russian);
        EXPECT_EQ(desk.lastNoticeTitle(), "Fixed selection");
    }
}

// A double tap with nothing left in the buffer falls back on the word remembered at the first tap, while it is
// no older than the double-click window.
TEST(ManualFixScenario, RememberedWordServesOnlyADoubleTapWithinTheWindow) {
    const struct {
        const char* name;
        bool backup;
        TimeInterval age;
        bool fixed;
    } cases[] = {
        {"just remembered", true, 0, true},
        // The simulated double-click interval, 0.5 s.
        {"as old as the window", true, 0.5, true},
        {"older", true, 0.51, false},
        {"dated after now", true, -0.01, false},
        {"not a double tap", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFixDesk desk({.text = "say ghbdtn "});
        const Date now = desk.time.clock().now();
        desk.controller.remembered = BufferedCandidate{"ghbdtn", " ", Date{now.timeIntervalSinceReferenceDate - c.age}};
        desk.run(desk.service.fixLastWord(c.backup));

        EXPECT_EQ(desk.fieldText(), c.fixed ? "say привет " : "say ghbdtn ");
        EXPECT_EQ(desk.controller.discarded, c.backup ? 1 : 0);
        EXPECT_EQ(desk.lastNoticeTitle(), c.fixed ? "Remembered" : "Nothing to fix");
    }
}

// With no word the command tries the selection, which copies; a word that converts to itself sends nothing.
TEST(ManualFixScenario, NothingToFixLeavesTheFieldAndTheClipboardAlone) {
    const struct {
        const char* name;
        std::string typed;
        bool sendsNothing;
    } cases[] = {
        {"nothing typed, nothing selected", "", false},
        {"a word that converts to itself", "2024 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFixDesk desk({.text = "say " + c.typed});
        desk.typed(c.typed);
        const auto changes = desk.desktop.pasteboard.changeCount;
        desk.run(desk.service.fixLastWord(false));

        EXPECT_EQ(desk.fieldText(), "say " + c.typed);
        EXPECT_EQ(desk.lastNoticeTitle(), "Nothing to fix");
        EXPECT_EQ(desk.lastNoticeDetail(), "nothingToReplace");
        EXPECT_EQ(desk.desktop.pasteboard.plainText(), "mine");
        EXPECT_EQ(desk.keyEvents.posted().empty() && desk.desktop.pasteboard.changeCount == changes, c.sendsNothing);
        EXPECT_FALSE(desk.controller.reversible);
    }
}

TEST(ManualFixScenario, CorrectionOffMakesEveryCommandDoNothing) {
    const struct {
        const char* name;
        Task<void> (*command)(ManualFixService&);
    } cases[] = {
        {"fix last word", [](ManualFixService& s) { return s.fixLastWord(true); }},
        {"fix selection", [](ManualFixService& s) { return s.fixSelection(); }},
        {"undo", [](ManualFixService& s) { return s.undoLast(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFixDesk desk({.text = "say ghbdtn ", .selection = TextRange{4, 6}});
        desk.typed("say ghbdtn ");
        desk.controller.reversible = CorrectionSnapshot{.original = "ghbdtn",
                                                        .replacement = "привет",
                                                        .conversionDirection = LayoutDirection::enToRu,
                                                        .appendedBoundary = " ",
                                                        .bundleID = ManualFixDesk::kEditor,
                                                        .switchedLayout = true,
                                                        .createdAt = desk.time.clock().now()};
        desk.settings.setIsEnabled(false);
        desk.run(c.command(desk.service));

        EXPECT_EQ(desk.fieldText(), "say ghbdtn ");
        EXPECT_TRUE(desk.controller.outcomes.empty());
        EXPECT_TRUE(desk.notices.shown.empty());
    }
}

// The modifier-tap handler routed as the controller routes it: a double tap with no word to fix reverts an
// automatic correction made moments ago.
struct TapController final : LayoutSwitchTriggerHandler::Delegate {
    static constexpr TimeInterval kRevertWindow = 6.0;
    ManualFixDesk& desk;

    explicit TapController(ManualFixDesk& desk) : desk(desk) {}
    const TextBuffer& textBuffer() const override { return desk.buffer; }
    void toggleInputSource() override { desk.switcher.toggle(); }
    void fixLastWordFromTap() override { startTask(desk.time.mainQueue(), desk.service.fixLastWord(true)); }
    bool revertRecentAutoCorrection() override {
        const auto& snapshot = desk.controller.reversible;
        if (!snapshot || desk.time.clock().now() - snapshot->createdAt > kRevertWindow) {
            return false;
        }
        startTask(desk.time.mainQueue(), desk.service.undoLast(false));
        return true;
    }
    void undoLastCorrectionAndBlock() override { startTask(desk.time.mainQueue(), desk.service.undoLast(true)); }
    void showLayoutSwitchFeedback() override {}
};

TEST(ManualFixScenario, SecondTapSoonAfterAnAutomaticCorrectionRevertsIt) {
    ManualFixDesk desk({.text = "say привет "});
    desk.desktop.keyboard.selectLayout(SimInputSource::russian);
    desk.controller.reversible = CorrectionSnapshot{.original = "ghbdtn",
                                                    .replacement = "привет",
                                                    .conversionDirection = LayoutDirection::enToRu,
                                                    .appendedBoundary = " ",
                                                    .bundleID = ManualFixDesk::kEditor,
                                                    .switchedLayout = true,
                                                    .createdAt = desk.time.clock().now()};
    TapController tapController(desk);
    LayoutSwitchTriggerHandler taps(Log("com.example.orvelandis", "runtime"), desk.settings, desk.time.clock(),
                                    desk.time.mainQueue(), desk.pointerSettings);
    taps.setDelegate(&tapController);
    desk.time.advance(2);

    taps.handle(LayoutSwitchTrigger::leftShift);
    desk.time.advance(0.2);
    taps.handle(LayoutSwitchTrigger::leftShift);
    desk.time.advance(1);

    EXPECT_EQ(desk.fieldText(), "say ghbdtn ");
    EXPECT_EQ(desk.inputSource(), SimInputSource::us);
    EXPECT_TRUE(desk.blocked.isBlocked("ghbdtn", "привет"));
    EXPECT_FALSE(desk.blocked.isSourceWideBlocked("ghbdtn"));
    EXPECT_EQ(desk.lastNoticeTitle(), "Undone");
}

// Commands given back to back run in that order, each on the text the one before left behind.
TEST(ManualFixScenario, CommandsRunOneAfterAnother) {
    ManualFixDesk desk({.text = "say ghbdtn "});
    desk.typed("say ghbdtn ");
    const TaskHandle fix = startTask(desk.time.mainQueue(), desk.service.fixLastWord(false));
    const TaskHandle undo = startTask(desk.time.mainQueue(), desk.service.undoLast(false));
    desk.time.advance(2);

    ASSERT_TRUE(fix.isFinished() && undo.isFinished());
    EXPECT_EQ(desk.controller.outcomes, (std::vector{ReplacementOutcome::replaced, ReplacementOutcome::replaced}));
    EXPECT_EQ(desk.fieldText(), "say ghbdtn ");
    EXPECT_EQ(desk.lastNoticeTitle(), "Undone");
}

}  // namespace
}  // namespace orv
