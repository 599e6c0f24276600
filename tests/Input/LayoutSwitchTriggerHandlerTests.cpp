#include "Input/LayoutSwitchTriggerHandler.hpp"
#include "Input/LayoutSwitchRecorders.hpp"
#include "Input/TypedText.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

using Trigger = LayoutSwitchTrigger;

class LayoutSwitchTriggerHandlerTest : public ::testing::Test {
protected:
    LayoutSwitchTriggerHandlerTest() { handler->setDelegate(&delegate); }

    // Taps the key after a pause and lets the decision run.
    void tap(Trigger pressed, TimeInterval afterPause = 0) {
        time.advance(afterPause);
        handler->handle(pressed);
        time.settle();
    }

    SimTime time;
    SimPointer pointer;
    SimPointerSettings pointerSettings{pointer};
    TriggerSetting settings;
    RecordingGestureDelegate delegate;
    std::unique_ptr<LayoutSwitchTriggerHandler> handler = std::make_unique<LayoutSwitchTriggerHandler>(
        Log("com.orvelandis.menubar", "runtime"), settings, time.clock(), time.mainQueue(), pointerSettings);
};

using Calls = std::vector<std::string>;

TEST_F(LayoutSwitchTriggerHandlerTest, GesturesOfTheConfiguredKey) {
    struct Step {
        Trigger pressed;
        TimeInterval afterPause;
    };
    struct Case {
        const char* name;
        Trigger configured;
        const char* typed;
        bool recentCorrection;
        std::vector<Step> taps;
        Calls calls;
    };
    const Case cases[] = {
        {"single tap switches, then shows the notice",
         Trigger::leftShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}},
         {"toggle", "notice"}},
        {"double tap on a non-word fixes it without a notice",
         Trigger::leftShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}},
         {"toggle", "fix"}},
        {"triple tap after a fix undoes and blocks",
         Trigger::leftShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}, {Trigger::leftShift, 0.2}},
         {"toggle", "fix", "undo and block"}},
        {"double tap on a known word switches back",
         Trigger::leftShift,
         "hello",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}},
         {"toggle", "toggle", "notice"}},
        {"triple tap after a switched-back double switches a third time",
         Trigger::leftShift,
         "hello",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}, {Trigger::leftShift, 0.2}},
         {"toggle", "toggle", "toggle", "notice"}},
        {"double tap with nothing typed reverts a recent correction",
         Trigger::leftShift,
         "",
         true,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}},
         {"toggle", "revert"}},
        {"double tap with nothing to fix or revert switches back",
         Trigger::leftShift,
         "",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}},
         {"toggle", "no recent correction", "toggle", "notice"}},
        {"second tap past the window is a new single",
         Trigger::leftShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.6}},
         {"toggle", "notice", "toggle", "notice"}},
        {"slow third tap is a new single",
         Trigger::leftShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}, {Trigger::leftShift, 0.46}},
         {"toggle", "fix", "toggle", "notice"}},
        {"with right Shift configured, left then right Shift is a double tap",
         Trigger::rightShift,
         "ghbdtn",
         false,
         {{Trigger::leftShift, 0}, {Trigger::rightShift, 0.2}},
         {"toggle", "fix"}},
        {"with left Option configured, right Option does nothing",
         Trigger::leftOption,
         "ghbdtn",
         false,
         {{Trigger::rightOption, 0}, {Trigger::rightOption, 0.2}},
         {}},
        {"another modifier does nothing", Trigger::leftShift, "ghbdtn", false, {{Trigger::leftControl, 0}}, {}},
        {"off: taps do nothing",
         Trigger::off,
         "ghbdtn",
         true,
         {{Trigger::leftShift, 0}, {Trigger::leftShift, 0.2}},
         {}},
    };
    for (const Case& c : cases) {
        RecordingGestureDelegate recording;
        recording.recentCorrection = c.recentCorrection;
        typeText(recording.buffer, c.typed);
        settings.trigger = c.configured;
        handler->setDelegate(&recording);
        handler->resetTapSequence();
        for (const Step& step : c.taps) {
            tap(step.pressed, step.afterPause);
        }
        time.advance(2);
        EXPECT_EQ(recording.calls, c.calls) << c.name;
    }
    handler->setDelegate(&delegate);
}

TEST_F(LayoutSwitchTriggerHandlerTest, ADoubleTapOfTheConfiguredModifierReachesTheFixCallback) {
    settings.trigger = Trigger::capsLock;
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::capsLock);
    tap(Trigger::capsLock, 0.3);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "fix"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, DecisionWaitsForTheNextTurnOfTheMainQueue) {
    handler->handle(Trigger::leftShift);
    EXPECT_TRUE(delegate.calls.empty());
    time.settle();
    EXPECT_EQ(delegate.calls, (Calls{"toggle"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, NoticeComesOnceAfterTheDelayAndASecondTapCallsItOff) {
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::leftShift);
    time.advance(0.34);
    EXPECT_EQ(delegate.calls, (Calls{"toggle"}));
    time.advance(0.02);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "notice"}));
    time.advance(5);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "notice"}));

    delegate.calls.clear();
    tap(Trigger::leftShift);
    tap(Trigger::leftShift, 0.3);
    time.advance(5);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "fix"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, SingleTapRemembersTheWordForADoubleTapAfterTheBufferEmptied) {
    typeText(delegate.buffer, "ghbdtn ");
    tap(Trigger::leftShift);
    const LayoutSwitchPolicy::BufferedCandidate remembered{"ghbdtn", " ", time.clock().now()};
    EXPECT_EQ(handler->bufferedCandidate(), remembered);
    delegate.buffer.removeAll();
    tap(Trigger::leftShift, 0.3);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "fix"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, RememberedWordOlderThanTheDoubleClickIntervalReadNowIsNotUsed) {
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::leftShift);
    delegate.buffer.removeAll();
    pointer.doubleClickInterval = 0.2;  // the window stays 0.5 s; the word's age limit becomes 0.3 s
    tap(Trigger::leftShift, 0.32);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "no recent correction", "toggle"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, TripleTapUndoDropsTheRememberedWord) {
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::leftShift);
    tap(Trigger::leftShift, 0.2);
    tap(Trigger::leftShift, 0.2);
    EXPECT_EQ(handler->bufferedCandidate(), std::nullopt);
}

TEST_F(LayoutSwitchTriggerHandlerTest, TypingBetweenTapsStartsANewSequence) {
    typeText(delegate.buffer, "hello");
    tap(Trigger::leftShift);
    tap(Trigger::leftShift, 0.2);
    handler->resetTapSequence();
    tap(Trigger::leftShift, 0.2);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "toggle", "toggle"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, TypingOrANewSingleTapMakesTheUndoAfterASwitchedBackDoubleTapAnUndoAgain) {
    typeText(delegate.buffer, "hello");
    for (const bool byTyping : {true, false}) {
        tap(Trigger::leftShift, 1);
        tap(Trigger::leftShift, 0.2);  // a known word: switched back
        if (byTyping) {
            handler->resetTapSequence();
        } else {
            tap(Trigger::leftShift, 1);
        }
        delegate.calls.clear();
        handler->perform(LayoutSwitchPolicy::Decision::undoLastCorrectionAndBlock);
        EXPECT_EQ(delegate.calls, (Calls{"undo and block"})) << (byTyping ? "typing" : "a new single tap");
    }
}

TEST_F(LayoutSwitchTriggerHandlerTest, MenuToggleSwitchesAndShowsAtOnceAndCallsOffThePendingNotice) {
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::leftShift);
    handler->toggleLanguageNow();
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "toggle", "notice"}));
    EXPECT_EQ(handler->bufferedCandidate(), std::nullopt);
    time.advance(5);
    EXPECT_EQ(delegate.calls, (Calls{"toggle", "toggle", "notice"}));
}

TEST_F(LayoutSwitchTriggerHandlerTest, WithoutADelegateNothingHappensAndADoubleTapLogsTheDowngrade) {
    const LogCapture log;
    handler->setDelegate(nullptr);
    tap(Trigger::leftShift);
    tap(Trigger::leftShift, 0.2);
    time.advance(5);
    EXPECT_TRUE(log.contains("double tap downgraded to second toggle (no fixable candidate)"));
}

TEST_F(LayoutSwitchTriggerHandlerTest, TapsWithTheTriggerOffLogNothing) {
    const LogCapture log;
    settings.trigger = Trigger::off;
    tap(Trigger::leftShift);
    time.advance(5);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LayoutSwitchTriggerHandlerTest, WorkQueuedByAHandlerThatIsGoneDoesNothing) {
    typeText(delegate.buffer, "ghbdtn");
    tap(Trigger::leftShift);
    handler->handle(Trigger::leftShift);
    handler.reset();
    time.advance(5);
    EXPECT_EQ(delegate.calls, (Calls{"toggle"}));
}

}  // namespace
}  // namespace orv
