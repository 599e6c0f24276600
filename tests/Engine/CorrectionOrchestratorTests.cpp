#include "Engine/OrchestratorFixture.hpp"

#include "Support/LogCapture.hpp"

#include <set>

namespace orv {
namespace {

using testing::OrchestratorFixture;

class CorrectionOrchestratorTest : public OrchestratorFixture {};

TEST_F(CorrectionOrchestratorTest, BoundaryCorrectionReplaysKeysTypedWhileItWasPending) {
    type("ghbdtn ");
    settle();
    ASSERT_EQ(replacer.plans.size(), 1u);
    const ReplacementPlan& plan = replacer.plans[0];
    EXPECT_EQ(plan.originalWord, "ghbdtn");
    EXPECT_EQ(plan.insertText, "привет");
    EXPECT_EQ(plan.backspaceCount, 7);
    EXPECT_EQ(plan.preservedSuffix, " ");
    EXPECT_EQ(plan.seq, 1u);
    EXPECT_TRUE(plan.allowEventFallback);
    EXPECT_EQ(statistics.counted, 1);  // counted when planned

    type("ok");  // held: the replacement is pending
    EXPECT_TRUE(sessionToken().empty());
    replacer.acknowledge(AckOutcome::applied);
    settle();

    EXPECT_EQ(delegate.outcomes, std::vector{ReplacementOutcome::replaced});
    EXPECT_EQ(delegate.corrections, (std::vector<std::pair<std::string, std::string>>{{"ghbdtn", "привет"}}));
    ASSERT_EQ(delegate.snapshots.size(), 1u);
    EXPECT_EQ(delegate.snapshots[0].appendedBoundary, " ");
    EXPECT_EQ(sessionToken(), "ok");
    // A word was being typed when the answer came: the switch waits for that word's boundary.
    EXPECT_TRUE(inputSources.selected.empty());
    type(" ");
    EXPECT_EQ(inputSources.selected, std::vector{LayoutDirection::enToRu});
    EXPECT_EQ(statistics.counted, 1);
}

// Words typed while a correction was pending reached the text already. Of those replayed, only the last may be
// corrected: a correction of an earlier one would erase the words typed after it.
TEST_F(CorrectionOrchestratorTest, OfTheWordsTypedWhileACorrectionWasPendingOnlyTheLastIsCorrected) {
    type("ghbdtn ");
    settle();
    type("rfr ltkf vbh ");
    replacer.acknowledge(AckOutcome::applied);
    settle();

    ASSERT_EQ(replacer.plans.size(), 2u);
    EXPECT_EQ(replacer.plans[1].originalWord, "vbh");
    EXPECT_EQ(replacer.plans[1].insertText, "мир");
    EXPECT_EQ(statistics.counted, 2) << "a word left out is not counted";
}

TEST_F(CorrectionOrchestratorTest, ImmediateSwitchWhenNothingWasTypedMeanwhile) {
    type("ghbdtn ");
    settle();
    replacer.acknowledge(AckOutcome::fallbackUsed);
    settle();
    EXPECT_EQ(delegate.outcomes, std::vector{ReplacementOutcome::unverified});
    EXPECT_EQ(inputSources.selected, std::vector{LayoutDirection::enToRu});
}

// A fresh engine for each case of a table.
struct Engine final : OrchestratorFixture {
    void TestBody() override {}
    using OrchestratorFixture::inputSources;
    using OrchestratorFixture::replacer;
    using OrchestratorFixture::settings;
    using OrchestratorFixture::settle;
    using OrchestratorFixture::type;
};

// The plan names the layout of the replacement, for the replacer to select right behind its keys.
TEST(CorrectionOrchestrator, ThePlanNamesTheLayoutToSwitchTo) {
    struct Case {
        const char* typed;
        bool switching;
        std::optional<Layout> layout;
    };
    for (const Case& c :
         {Case{"ghbdtn ", true, Layout::ru}, Case{"руддщ ", true, Layout::en}, Case{"ghbdtn ", false, std::nullopt}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.switching ? "switching" : "not switching"));
        Engine engine;
        engine.settings.switchAfter = c.switching;
        engine.type(c.typed);
        engine.settle();
        ASSERT_EQ(engine.replacer.plans.size(), 1u);
        EXPECT_EQ(engine.replacer.plans[0].switchLayoutAfter, c.layout);
    }
}

// The layout switches once: with the replacement's keys where the replacer could, else when the answer comes. A key
// the user typed that the engine has not read yet may begin the next word: the switch then waits for its boundary,
// and is dropped if the user typed on past that one too.
TEST(CorrectionOrchestrator, TheLayoutSwitchesOnceWithTheReplacementOrBetweenTheUsersWords) {
    struct Case {
        const char* name;
        bool switchedWithTheKeys;
        bool typedOnBeforeTheAnswer;
        bool typedOnPastTheBoundary;
        std::vector<LayoutDirection> atTheAnswer;
        std::vector<LayoutDirection> atTheBoundary;
    };
    const std::vector<LayoutDirection> russian{LayoutDirection::enToRu};
    const Case cases[] = {
        {"with the replacement's keys", true, false, false, {}, {}},
        {"when the answer comes", false, false, false, russian, russian},
        {"at the next boundary", false, true, false, {}, russian},
        {"not at all", false, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.type("ghbdtn ");
        engine.settle();
        engine.inputSources.typedOn = c.typedOnBeforeTheAnswer;
        engine.replacer.acknowledge(AckOutcome::applied, c.switchedWithTheKeys);
        engine.settle();
        EXPECT_EQ(engine.inputSources.selected, c.atTheAnswer);

        engine.inputSources.typedOn = c.typedOnPastTheBoundary;
        engine.type("ok ");
        engine.settle();
        EXPECT_EQ(engine.inputSources.selected, c.atTheBoundary);
    }
}

TEST_F(CorrectionOrchestratorTest, UndoSnapshotIsStampedWhenTheAnswerComesByTheEngineClock) {
    type("ghbdtn ");
    settle();
    advance(0.5);
    replacer.acknowledge(AckOutcome::applied);
    settle();
    ASSERT_EQ(delegate.snapshots.size(), 1u);
    // The undo and revert windows are measured from this instant.
    EXPECT_EQ(delegate.snapshots[0].createdAt, time.clock().now());
}

TEST_F(CorrectionOrchestratorTest, EarlyFixRunsOnceAfterABurstOfLetters) {
    type("ghb");
    advance(0.05);
    type("dtn");
    advance(0.1);
    EXPECT_TRUE(replacer.plans.empty());  // re-armed by each letter
    advance(0.05);
    settle();
    ASSERT_EQ(replacer.plans.size(), 1u);
    EXPECT_EQ(replacer.plans[0].insertText, "привет");
    EXPECT_EQ(replacer.plans[0].preservedSuffix, std::nullopt);
    EXPECT_EQ(replacer.plans[0].backspaceCount, 6);
    EXPECT_FALSE(replacer.plans[0].allowEventFallback);

    replacer.acknowledge(AckOutcome::applied);
    settle();
    EXPECT_EQ(inputSources.selected, std::vector{LayoutDirection::enToRu});
}

// Letters at a typist's pace keep the timer firing early and waiting again, always with the same item.
TEST_F(CorrectionOrchestratorTest, ABurstOfLettersArmsOneEarlyFixItemAgainAndAgain) {
    for (const char* letter : {"g", "h", "b", "d", "t", "n"}) {
        type(letter);
        advance(0.08);
    }
    EXPECT_GT(mainQueue.submitted.size(), 2u);
    EXPECT_EQ(std::set(mainQueue.submitted.begin(), mainQueue.submitted.end()).size(), 1u);
    advance(0.07);
    settle();
    ASSERT_EQ(replacer.plans.size(), 1u);
    EXPECT_EQ(replacer.plans[0].insertText, "привет");
}

TEST_F(CorrectionOrchestratorTest, BackspaceOrBoundaryCallsOffTheEarlyFix) {
    type("ghbdtn\b");
    advance(0.2);
    EXPECT_TRUE(replacer.plans.empty());
}

TEST_F(CorrectionOrchestratorTest, AWordRetypedAfterABackspaceIsFixedOnlyAfterItsOwnPause) {
    type("ghbdtn\b");
    advance(0.1);
    type("n");
    advance(0.1);
    EXPECT_TRUE(replacer.plans.empty());  // the called-off fix does not come back early
    advance(0.05);
    settle();
    ASSERT_EQ(replacer.plans.size(), 1u);
    EXPECT_EQ(replacer.plans[0].insertText, "привет");
}

TEST_F(CorrectionOrchestratorTest, WatchdogWithdrawsACorrectionThatIsNeverAnswered) {
    type("ghbdtn ");
    settle();
    type("x");
    advance(1.49);
    EXPECT_EQ(statistics.counted, 1);
    advance(0.01);
    EXPECT_EQ(statistics.counted, 0);
    EXPECT_EQ(delegate.withdrawals, 1);
    EXPECT_TRUE(delegate.outcomes.empty());
    EXPECT_EQ(sessionToken(), "x");  // the held key was replayed

    replacer.acknowledge(AckOutcome::applied);  // too late: dropped
    settle();
    EXPECT_TRUE(delegate.outcomes.empty());
    EXPECT_TRUE(delegate.corrections.empty());
}

TEST_F(CorrectionOrchestratorTest, RefusedReplacementIsReportedAndUncounted) {
    type("ghbdtn ");
    settle();
    replacer.acknowledge(AckOutcome::refused);
    settle();
    EXPECT_EQ(delegate.outcomes, std::vector{ReplacementOutcome::failed});
    EXPECT_EQ(statistics.counted, 0);
    EXPECT_TRUE(delegate.corrections.empty());
    EXPECT_TRUE(inputSources.selected.empty());
}

TEST_F(CorrectionOrchestratorTest, RefusedEarlyFixGivesTheWordBack) {
    type("ghbdtn");
    advance(0.15);
    type("ab");
    replacer.acknowledge(AckOutcome::refused);
    settle();
    EXPECT_EQ(sessionToken(), "ghbdtnab");
}

// The user typed the rest of the word and its Space before the early fix could go out, which made it stale: the word
// is judged whole at that Space, as if no fix had been tried.
TEST_F(CorrectionOrchestratorTest, RefusedEarlyFixWithTheWordsBoundaryHeldIsCorrectedAtTheBoundary) {
    type("ghbdt");
    advance(0.15);
    ASSERT_EQ(replacer.plans.size(), 1u);
    type("n ");
    replacer.acknowledge(AckOutcome::refused);
    settle();
    ASSERT_EQ(replacer.plans.size(), 2u);
    EXPECT_EQ(replacer.plans[1].originalWord, "ghbdtn");
    EXPECT_EQ(replacer.plans[1].insertText, "привет");
    EXPECT_EQ(replacer.plans[1].preservedSuffix, " ");
}

TEST_F(CorrectionOrchestratorTest, SameWordGuardVetoesFlippingAnEarlyFixBack) {
    type("ghbdtn");
    advance(0.15);
    replacer.acknowledge(AckOutcome::applied);
    settle();
    ASSERT_EQ(replacer.plans.size(), 1u);

    LogCapture log;
    type("руддщ ");  // would convert back to English while the guard is armed
    settle();
    EXPECT_EQ(replacer.plans.size(), 1u);
    EXPECT_TRUE(log.contains("v2 same-word backward correction vetoed"));
    EXPECT_FALSE(log.contains("руддщ"));  // typed words stay out of the log

    type("руддщ ");  // the boundary ended the guard
    settle();
    EXPECT_EQ(replacer.plans.size(), 2u);
}

TEST_F(CorrectionOrchestratorTest, QuestionMarkAfterACorrectionIntoRussianBecomesAComma) {
    settings.switchAfter = false;  // the English source stays selected
    type("ghbdtn ");
    settle();
    replacer.acknowledge(AckOutcome::applied);
    settle();
    type("?");
    EXPECT_EQ(replacer.lastCharacterReplacements, std::vector<std::string>{","});
    EXPECT_EQ(sessionToken(), ",");

    type(" ghbdtn ");
    settle();
    replacer.acknowledge(AckOutcome::applied);
    settle();
    advance(3.5);  // too late
    type("?");
    EXPECT_EQ(replacer.lastCharacterReplacements.size(), 1u);
}

TEST_F(CorrectionOrchestratorTest, ContextResetsAbandonTheCorrectionInFlight) {
    for (const auto reason : {TypingSession::ContextResetReason::frontAppChanged,
                              TypingSession::ContextResetReason::inputSourceChanged}) {
        type("ghbdtn ");
        settle();
        type("held");
        orchestrator.resetContext(reason);
        EXPECT_TRUE(sessionIdle());
        EXPECT_EQ(statistics.counted, 0);
        replacer.acknowledge(AckOutcome::applied);  // the cancelled task drops it
        settle();
        EXPECT_TRUE(delegate.outcomes.empty());
        EXPECT_TRUE(sessionIdle());
    }
    EXPECT_EQ(delegate.withdrawals, 2);
}

TEST_F(CorrectionOrchestratorTest, ExcludedApplicationsAndModeCaps) {
    struct Case {
        const char* name;
        bool skip;
        std::optional<std::string> frontmost;
        AutoMode global;
        std::optional<AutoMode> profile;
        bool corrected;
    };
    const Case cases[] = {
        {"excluded context", true, "com.example.editor", AutoMode::normal, std::nullopt, false},
        {"profile off", false, "com.example.editor", AutoMode::normal, AutoMode::off, false},
        {"global off, no profile", false, "com.example.editor", AutoMode::off, std::nullopt, false},
        {"global off, profile normal", false, "com.example.editor", AutoMode::off, AutoMode::normal, true},
        {"global off, no application in front", false, std::nullopt, AutoMode::off, std::nullopt, false},
        {"built-in off profile of a code editor", false, "com.microsoft.VSCode", AutoMode::normal, std::nullopt,
         false},
        {"normal", false, "com.example.editor", AutoMode::normal, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appRules.skip = c.skip;
        appRules.frontmost = c.frontmost;
        settings.mode = c.global;
        std::map<std::string, AutoMode> userProfiles;
        if (c.profile) {
            userProfiles.emplace("com.example.editor", *c.profile);
        }
        profiles.saveProfiles(userProfiles);
        const std::size_t before = replacer.plans.size();
        type("ghbdtn ");
        settle();
        EXPECT_EQ(replacer.plans.size(), before + (c.corrected ? 1 : 0));
        if (c.corrected) {
            replacer.acknowledge(AckOutcome::applied);
            settle();
        }
        EXPECT_TRUE(sessionIdle());
    }
}

// Every key is refused while password fields cannot yet be told from plain ones, as just after the start. Letters
// admitted after that are the rest of a word, not a word: corrected, "ghbdtn" would become "gривет". The next word
// is corrected again.
TEST_F(CorrectionOrchestratorTest, TheRestOfAWordWhoseFirstKeysWereRefusedIsLeftAsTyped) {
    for (const char* refused : {"g", "ghb"}) {
        SCOPED_TRACE(refused);
        const std::size_t before = replacer.plans.size();
        appRules.skip = true;
        type(refused);
        appRules.skip = false;
        type(std::string("ghbdtn ").substr(std::string(refused).size()));
        settle();
        EXPECT_EQ(replacer.plans.size(), before);

        type("ghbdtn ");
        settle();
        ASSERT_EQ(replacer.plans.size(), before + 1);
        EXPECT_EQ(replacer.plans.back().originalWord, "ghbdtn");
        replacer.acknowledge(AckOutcome::applied);
        settle();
    }
}

TEST_F(CorrectionOrchestratorTest, TypingActivityIsReportedInBatches) {
    type("abcdefghijkl");  // twelve letters: one report at the twelfth
    EXPECT_EQ(delegate.typedCharacters, 12);
    type("abcde ");  // five letters and a boundary: one report at the boundary
    settle();
    EXPECT_EQ(delegate.typedCharacters, 18);
}

}  // namespace
}  // namespace orv
