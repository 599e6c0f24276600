#include "Engine/TypingSession.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orv {

// Failure messages show states and outputs in their text form instead of raw bytes.
void PrintTo(const TypingSession::State& state, std::ostream* out) {
    *out << toString(state);
}

void PrintTo(const TypingSession::Output& output, std::ostream* out) {
    *out << toString(output);
}

namespace {

using namespace std::chrono_literals;
using Input = TypingSession::Input;
using KeyKind = TypingSession::KeyKind;
using Output = TypingSession::Output;
using Reason = TypingSession::ContextResetReason;
using State = TypingSession::State;

// The correction orchestrator's configuration.
const TypingSession::Config config{1500ms, 30ms, 30s};

constexpr MonotonicInstant t{100s};

Input key(KeyKind kind, MonotonicInstant at = t) {
    return Input::key(KeyEvent::keyDown(0, 0, at), std::move(kind));
}

Input printable(std::string character, MonotonicInstant at = t) {
    return key(KeyKind::printable(std::move(character)), at);
}

Input ack(std::uint64_t seq, AckOutcome outcome, MonotonicInstant at = t) {
    return Input::replaceAck(ReplaceAck{seq, at, outcome});
}

MonotonicInstant nanosecondBefore(MonotonicInstant at) {
    return at + MonotonicDuration{-1};
}

ReplacementPlan plan(std::uint64_t seq) {
    return ReplacementPlan{"ghbdtn", 6, "привет", CasePattern::lower, std::nullopt, Layout::ru, seq, true};
}

const KeyEvent held1 = KeyEvent::keyDown(4, 0, t + 10ms);
const KeyEvent held2 = KeyEvent::flagsChanged(0x20000, t + 20ms);
const KeyEvent flagsEvent = KeyEvent::flagsChanged(0x20000, t + 40ms);

// A requested replacement of seq 7 whose deadline is t + 1.5 s, and its cooldown ending at t + 1 s.
const MonotonicInstant deadline = t + 1500ms;
const MonotonicInstant cooldownEnd = t + 1s;
const State awaiting7 = State::awaitingReplaceAck(plan(7), deadline, {held1});
const State cooling = State::cooldown(cooldownEnd, {held1, held2});

struct Row {
    const char* name;
    State from;
    Input input;
    State to;
    std::optional<Output> output;
};

TEST(TypingSession, TransitionTable) {
    const State building = State::building("ab", t);
    const std::vector<Row> rows = {
        {"idle, printable starts a word at the key's instant", State::idle(), printable("a", t + 1s),
         State::building("a", t + 1s), std::nullopt},
        {"idle, boundary", State::idle(), key(KeyKind::boundary(" ")), State::idle(), std::nullopt},
        {"idle, deletion", State::idle(), key(KeyKind::deletion()), State::idle(), std::nullopt},
        {"idle, navigation", State::idle(), key(KeyKind::navigation()), State::idle(), std::nullopt},
        {"idle, command", State::idle(), key(KeyKind::command()), State::idle(), std::nullopt},
        {"idle, flags change", State::idle(), Input::key(flagsEvent, KeyKind::flagsChange()), State::idle(),
         std::nullopt},
        {"idle, an empty character starts no word", State::idle(), printable(""), State::idle(), std::nullopt},
        {"idle, replacement request", State::idle(), Input::replacementRequested(plan(7), t),
         State::awaitingReplaceAck(plan(7), deadline, {}), std::nullopt},
        {"idle, acknowledgement", State::idle(), ack(7, AckOutcome::applied), State::idle(), std::nullopt},
        {"idle, context reset", State::idle(), Input::contextReset(Reason::explicitReset), State::idle(),
         std::nullopt},
        {"idle, tick", State::idle(), Input::clockTick(t + 1h), State::idle(), std::nullopt},

        {"building, printable appends and keeps since", building, printable("c", t + 29s),
         State::building("abc", t), std::nullopt},
        {"building, a combining mark joins the last character", State::building("cafe", t), printable("\u0301"),
         State::building("cafe\u0301", t), std::nullopt},
        {"building, boundary emits the word without it", State::building("ghbdtn", t), key(KeyKind::boundary(" ")),
         State::idle(), Output::emitCandidate("ghbdtn", " ")},
        {"building, deletion", building, key(KeyKind::deletion()), State::building("a", t), std::nullopt},
        {"building, deleting the last character", State::building("a", t), key(KeyKind::deletion()), State::idle(),
         std::nullopt},
        {"building, deletion takes a whole accented letter", State::building("cafe\u0301", t),
         key(KeyKind::deletion()), State::building("caf", t), std::nullopt},
        {"building, deletion of a Cyrillic letter", State::building("при", t), key(KeyKind::deletion()),
         State::building("пр", t), std::nullopt},
        {"building, deletion of an emoji with a skin tone", State::building("ok\U0001F44D\U0001F3FD", t),
         key(KeyKind::deletion()), State::building("ok", t), std::nullopt},
        {"building, deletion of a flag", State::building("a\U0001F1F7\U0001F1FA", t), key(KeyKind::deletion()),
         State::building("a", t), std::nullopt},
        {"building, navigation drops the word", building, key(KeyKind::navigation()), State::idle(), std::nullopt},
        {"building, command drops the word", building, key(KeyKind::command()), State::idle(), std::nullopt},
        {"building, flags change leaves everything", building, Input::key(flagsEvent, KeyKind::flagsChange()),
         building, std::nullopt},
        {"building, replacement request drops the word", building, Input::replacementRequested(plan(7), t),
         State::awaitingReplaceAck(plan(7), deadline, {}), std::nullopt},
        {"building, acknowledgement", building, ack(7, AckOutcome::applied), building, std::nullopt},
        {"building, context reset", building, Input::contextReset(Reason::frontAppChanged), State::idle(),
         std::nullopt},
        {"building, tick at the idle timeout drops the word", building, Input::clockTick(t + 30s), State::idle(),
         std::nullopt},
        {"building, tick just before the idle timeout", building, Input::clockTick(nanosecondBefore(t + 30s)), building,
         std::nullopt},

        {"awaiting, key is held", awaiting7, printable("x", t + 30ms),
         State::awaitingReplaceAck(plan(7), deadline, {held1, KeyEvent::keyDown(0, 0, t + 30ms)}), std::nullopt},
        {"awaiting, second request is ignored", awaiting7, Input::replacementRequested(plan(8), t + 1s), awaiting7,
         std::nullopt},
        {"awaiting, made ack of another seq", awaiting7, ack(8, AckOutcome::applied), awaiting7, std::nullopt},
        {"awaiting, failed ack of another seq", awaiting7, ack(8, AckOutcome::refused), awaiting7, std::nullopt},
        {"awaiting, applied starts the cooldown with the held keys", awaiting7,
         ack(7, AckOutcome::applied, t + 970ms), State::cooldown(cooldownEnd, {held1}), std::nullopt},
        {"awaiting, fallback counts as made", awaiting7, ack(7, AckOutcome::fallbackUsed, t + 970ms),
         State::cooldown(cooldownEnd, {held1}), std::nullopt},
        {"awaiting, refused drops the held keys", awaiting7, ack(7, AckOutcome::refused), State::idle(),
         std::nullopt},
        {"awaiting, timed out drops the held keys", awaiting7, ack(7, AckOutcome::timedOut), State::idle(),
         std::nullopt},
        {"awaiting, context reset", awaiting7, Input::contextReset(Reason::inputSourceChanged), State::idle(),
         std::nullopt},
        {"awaiting, tick at the deadline", awaiting7, Input::clockTick(deadline), State::idle(),
         Output::ackDeadlineElapsed(7)},
        {"awaiting, tick just before the deadline", awaiting7, Input::clockTick(nanosecondBefore(deadline)), awaiting7,
         std::nullopt},

        {"cooldown, key is held", cooling, key(KeyKind::boundary(" "), t + 990ms),
         State::cooldown(cooldownEnd, {held1, held2, KeyEvent::keyDown(0, 0, t + 990ms)}), std::nullopt},
        {"cooldown, request is ignored", cooling, Input::replacementRequested(plan(8), t), cooling, std::nullopt},
        {"cooldown, acknowledgement", cooling, ack(7, AckOutcome::refused), cooling, std::nullopt},
        {"cooldown, context reset does not replay", cooling, Input::contextReset(Reason::explicitReset),
         State::idle(), std::nullopt},
        {"cooldown, tick at its end replays oldest first", cooling, Input::clockTick(cooldownEnd), State::idle(),
         Output::replayEvents({held1, held2})},
        {"cooldown, nothing held: no replay", State::cooldown(cooldownEnd, {}), Input::clockTick(cooldownEnd),
         State::idle(), std::nullopt},
        {"cooldown, tick just before its end", cooling, Input::clockTick(nanosecondBefore(cooldownEnd)), cooling,
         std::nullopt},
    };
    for (const Row& row : rows) {
        TypingSession session{config, row.from};
        EXPECT_EQ(session.transition(row.input), row.output) << row.name;
        EXPECT_EQ(session.state, row.to) << row.name;
        EXPECT_EQ(session.config, config) << row.name;
    }
}

TEST(TypingSession, HoldsEveryKindOfKeyThroughACorrectionAndReplaysThemInOrder) {
    TypingSession session{config, State::idle()};
    for (const char* letter : {"g", "h", "b", "d", "t", "n"}) {
        EXPECT_EQ(session.transition(printable(letter)), std::nullopt);
    }
    EXPECT_EQ(session.transition(key(KeyKind::boundary(" "), t + 1s)), Output::emitCandidate("ghbdtn", " "));

    session.transition(Input::replacementRequested(plan(7), t + 1s));
    const std::vector<Input> keys = {
        printable("a", t + 1010ms), key(KeyKind::boundary("\t"), t + 1020ms), key(KeyKind::deletion(), t + 1030ms),
        Input::key(KeyEvent::flagsChanged(0x20000, t + 1040ms), KeyKind::flagsChange())};
    for (const Input& input : keys) {
        EXPECT_EQ(session.transition(input), std::nullopt);
    }
    session.transition(ack(7, AckOutcome::applied, t + 1050ms));
    const std::vector<KeyEvent> heldKeys = {KeyEvent::keyDown(0, 0, t + 1010ms), KeyEvent::keyDown(0, 0, t + 1020ms),
                                            KeyEvent::keyDown(0, 0, t + 1030ms),
                                            KeyEvent::flagsChanged(0x20000, t + 1040ms)};
    EXPECT_EQ(session.state, State::cooldown(t + 1080ms, heldKeys));

    EXPECT_EQ(session.transition(Input::clockTick(t + 1080ms)), Output::replayEvents(heldKeys));
    EXPECT_EQ(session.state, State::idle());
}

TEST(TypingSession, AcknowledgementAfterTheDeadlineChangesNothing) {
    TypingSession session{config, State::idle()};
    session.transition(Input::replacementRequested(plan(7), t));
    EXPECT_EQ(session.transition(Input::clockTick(deadline)), Output::ackDeadlineElapsed(7));
    EXPECT_EQ(session.transition(ack(7, AckOutcome::applied, deadline + 1ms)), std::nullopt);
    EXPECT_EQ(session.state, State::idle());
}

TEST(TypingSession, StateTextForm) {
    const std::pair<State, std::string> cases[] = {
        {State::idle(), "idle"},
        {State::building("a\"b", MonotonicInstant{12030ms}), "building(token: \"a\\\"b\", since: 12.03s)"},
        {State::cooldown(MonotonicInstant{1s}, {KeyEvent::keyUp(49, 0, MonotonicInstant{500ms})}),
         "cooldown(until: 1s, buffered: [keyUp(key: 49, mods: 0x0, at: 0.5s)])"},
        {State::awaitingReplaceAck(plan(7), MonotonicInstant{1500ms}, {}),
         "awaitingReplaceAck(plan: ReplacementPlan(originalWord: \"ghbdtn\", backspaceCount: 6, insertText: "
         "\"привет\", preserveCase: lower, preservedSuffix: none, switchLayoutAfter: ru, seq: 7, "
         "allowEventFallback: true), deadline: 1.5s, buffered: [])"},
    };
    for (const auto& [state, expected] : cases) {
        EXPECT_EQ(toString(state), expected);
    }
}

}  // namespace
}  // namespace orv
