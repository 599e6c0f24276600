#pragma once

#include "Engine/KeyEvent.hpp"
#include "Support/MonotonicClock.hpp"
#include "Vocabulary/ReplacementPlan.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {

// Follows the word being typed and the life of one pending replacement. A pure value: it reads no clock and
// calls nothing; time enters only through the instants its inputs carry. Main thread only, like its owners.
struct TypingSession {
    struct Config {
        MonotonicDuration ackTimeout{0};        // a requested replacement's deadline is its request plus this
        MonotonicDuration cooldownAfterAck{0};  // keys are held this long after a made replacement
        MonotonicDuration idleTimeout{0};       // a word older than this, counted from its first key, is dropped

        bool operator==(const Config&) const = default;
    };

    struct State {
        struct Idle {
            bool operator==(const Idle&) const = default;
        };
        // token is never empty; since is the instant of the key that started it and does not move.
        struct Building {
            std::string token;
            MonotonicInstant since;
            bool operator==(const Building&) const = default;
        };
        // buffered holds the key events that arrived meanwhile, oldest first.
        struct AwaitingReplaceAck {
            ReplacementPlan plan;
            MonotonicInstant deadline;
            std::vector<KeyEvent> buffered;
            bool operator==(const AwaitingReplaceAck&) const = default;
        };
        struct Cooldown {
            MonotonicInstant until;
            std::vector<KeyEvent> buffered;
            bool operator==(const Cooldown&) const = default;
        };

        static State idle() { return {Idle{}}; }
        static State building(std::string token, MonotonicInstant since) { return {Building{std::move(token), since}}; }
        static State awaitingReplaceAck(ReplacementPlan plan, MonotonicInstant deadline,
                                        std::vector<KeyEvent> buffered) {
            return {AwaitingReplaceAck{std::move(plan), deadline, std::move(buffered)}};
        }
        static State cooldown(MonotonicInstant until, std::vector<KeyEvent> buffered) {
            return {Cooldown{until, std::move(buffered)}};
        }

        std::variant<Idle, Building, AwaitingReplaceAck, Cooldown> value;
        bool operator==(const State&) const = default;
    };

    // What a key event means for the word; the owner decides it.
    struct KeyKind {
        struct Printable {
            std::string character;
            bool operator==(const Printable&) const = default;
        };
        // Space, Return, Tab and other whitespace: ends the word and is not part of it.
        struct Boundary {
            std::string character;
            bool operator==(const Boundary&) const = default;
        };
        struct Deletion {
            bool operator==(const Deletion&) const = default;
        };
        struct Navigation {
            bool operator==(const Navigation&) const = default;
        };
        struct Command {
            bool operator==(const Command&) const = default;
        };
        struct FlagsChange {
            bool operator==(const FlagsChange&) const = default;
        };

        static KeyKind printable(std::string character) { return {Printable{std::move(character)}}; }
        static KeyKind boundary(std::string character) { return {Boundary{std::move(character)}}; }
        static KeyKind deletion() { return {Deletion{}}; }
        static KeyKind navigation() { return {Navigation{}}; }
        static KeyKind command() { return {Command{}}; }
        static KeyKind flagsChange() { return {FlagsChange{}}; }

        std::variant<Printable, Boundary, Deletion, Navigation, Command, FlagsChange> value;
        bool operator==(const KeyKind&) const = default;
    };

    // The session treats all three alike; the owner logs which it was.
    enum class ContextResetReason { frontAppChanged, inputSourceChanged, explicitReset };

    struct Input {
        struct Key {
            KeyEvent event;
            KeyKind kind;
            bool operator==(const Key&) const = default;
        };
        struct ReplacementRequested {
            ReplacementPlan plan;
            MonotonicInstant requestedAt;
            bool operator==(const ReplacementRequested&) const = default;
        };
        struct ReplaceAck {
            orv::ReplaceAck ack;
            bool operator==(const ReplaceAck&) const = default;
        };
        struct ContextReset {
            ContextResetReason reason = ContextResetReason::explicitReset;
            bool operator==(const ContextReset&) const = default;
        };
        struct ClockTick {
            MonotonicInstant now;
            bool operator==(const ClockTick&) const = default;
        };

        static Input key(KeyEvent event, KeyKind kind) { return {Key{event, std::move(kind)}}; }
        static Input replacementRequested(ReplacementPlan plan, MonotonicInstant requestedAt) {
            return {ReplacementRequested{std::move(plan), requestedAt}};
        }
        static Input replaceAck(orv::ReplaceAck ack) { return {ReplaceAck{ack}}; }
        static Input contextReset(ContextResetReason reason) { return {ContextReset{reason}}; }
        static Input clockTick(MonotonicInstant now) { return {ClockTick{now}}; }

        std::variant<Key, ReplacementRequested, ReplaceAck, ContextReset, ClockTick> value;
        bool operator==(const Input&) const = default;
    };

    struct Output {
        // A word was finished by a boundary character; the owner evaluates it.
        struct EmitCandidate {
            std::string token;
            std::string atBoundary;
            bool operator==(const EmitCandidate&) const = default;
        };
        // The cooldown ended; the events held meanwhile, oldest first. The session has not applied them.
        struct ReplayEvents {
            std::vector<KeyEvent> events;
            bool operator==(const ReplayEvents&) const = default;
        };
        // The replacement with this seq got no acknowledgement before its deadline.
        struct AckDeadlineElapsed {
            std::uint64_t seq = 0;
            bool operator==(const AckDeadlineElapsed&) const = default;
        };

        static Output emitCandidate(std::string token, std::string atBoundary) {
            return {EmitCandidate{std::move(token), std::move(atBoundary)}};
        }
        static Output replayEvents(std::vector<KeyEvent> events) { return {ReplayEvents{std::move(events)}}; }
        static Output ackDeadlineElapsed(std::uint64_t seq) { return {AckDeadlineElapsed{seq}}; }

        std::variant<EmitCandidate, ReplayEvents, AckDeadlineElapsed> value;
        bool operator==(const Output&) const = default;
    };

    // Applies one input and returns what it produced; a transition produces at most one output. An input
    // that does not apply to the current state leaves it exactly as it was.
    std::optional<Output> transition(const Input& input);

    Config config;
    // Owners may also set it directly, to put the session back to idle or restore a word.
    State state = State::idle();

    bool operator==(const TypingSession&) const = default;
};

std::string_view toString(TypingSession::ContextResetReason reason);
std::string toString(const TypingSession::KeyKind& kind);
std::string toString(const TypingSession::Input& input);
std::string toString(const TypingSession::Output& output);
// "building(token: "ab", since: 12.5s)"; idle prints as its name alone.
std::string toString(const TypingSession::State& state);

}  // namespace orv
