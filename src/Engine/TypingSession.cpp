#include "Engine/TypingSession.hpp"

#include "Support/Unicode.hpp"
#include "Vocabulary/TextForm.hpp"

#include <utility>

namespace orv {
namespace {

using Input = TypingSession::Input;
using KeyKind = TypingSession::KeyKind;
using Output = TypingSession::Output;
using State = TypingSession::State;

bool isMade(AckOutcome outcome) {
    return outcome == AckOutcome::applied || outcome == AckOutcome::fallbackUsed;
}

std::optional<Output> whileIdle(TypingSession& session, const Input& input) {
    if (const auto* key = std::get_if<Input::Key>(&input.value)) {
        const auto* printable = std::get_if<KeyKind::Printable>(&key->kind.value);
        // An empty "character" starts nothing: a word under construction is never empty.
        if (printable && !printable->character.empty()) {
            session.state.value.emplace<State::Building>(printable->character, key->event.at());
        }
    } else if (const auto* request = std::get_if<Input::ReplacementRequested>(&input.value)) {
        session.state = State::awaitingReplaceAck(request->plan, request->requestedAt + session.config.ackTimeout, {});
    }
    return std::nullopt;
}

// Removes the last user-perceived character, however many code points it holds. Only the end of the token
// is segmented, so a deletion costs the same in a long word as in a short one.
void dropLastCharacter(std::string& token) {
    token.resize(token.size() - unicode::graphemeSuffix(token, 1).size());
}

std::optional<Output> onKeyWhileBuilding(TypingSession& session, State::Building& building, const KeyKind& kind) {
    if (const auto* printable = std::get_if<KeyKind::Printable>(&kind.value)) {
        building.token += printable->character;
    } else if (const auto* boundary = std::get_if<KeyKind::Boundary>(&kind.value)) {
        Output output = Output::emitCandidate(std::move(building.token), boundary->character);
        session.state = State::idle();
        return output;
    } else if (std::holds_alternative<KeyKind::Deletion>(kind.value)) {
        dropLastCharacter(building.token);
        if (building.token.empty()) {
            session.state.value.emplace<State::Idle>();
        }
    } else if (!std::holds_alternative<KeyKind::FlagsChange>(kind.value)) {
        // Navigation or a command chord: the caret may be anywhere now.
        session.state = State::idle();
    }
    return std::nullopt;
}

std::optional<Output> whileBuilding(TypingSession& session, State::Building& building, const Input& input) {
    if (const auto* key = std::get_if<Input::Key>(&input.value)) {
        return onKeyWhileBuilding(session, building, key->kind);
    }
    if (const auto* request = std::get_if<Input::ReplacementRequested>(&input.value)) {
        session.state = State::awaitingReplaceAck(request->plan, request->requestedAt + session.config.ackTimeout, {});
    } else if (std::holds_alternative<Input::ContextReset>(input.value)) {
        session.state = State::idle();
    } else if (const auto* tick = std::get_if<Input::ClockTick>(&input.value)) {
        if (tick->now - building.since >= session.config.idleTimeout) {
            session.state = State::idle();
        }
    }
    return std::nullopt;
}

std::optional<Output> whileAwaitingAck(TypingSession& session, State::AwaitingReplaceAck& awaiting,
                                       const Input& input) {
    if (const auto* key = std::get_if<Input::Key>(&input.value)) {
        awaiting.buffered.push_back(key->event);
    } else if (const auto* reply = std::get_if<Input::ReplaceAck>(&input.value)) {
        if (reply->ack.seq != awaiting.plan.seq) {
            return std::nullopt;
        }
        if (isMade(reply->ack.outcome)) {
            session.state =
                State::cooldown(reply->ack.appliedAt + session.config.cooldownAfterAck, std::move(awaiting.buffered));
        } else {
            session.state = State::idle();
        }
    } else if (std::holds_alternative<Input::ContextReset>(input.value)) {
        session.state = State::idle();
    } else if (const auto* tick = std::get_if<Input::ClockTick>(&input.value)) {
        if (tick->now >= awaiting.deadline) {
            const std::uint64_t seq = awaiting.plan.seq;
            session.state = State::idle();
            return Output::ackDeadlineElapsed(seq);
        }
    }
    return std::nullopt;
}

std::optional<Output> whileCoolingDown(TypingSession& session, State::Cooldown& cooldown, const Input& input) {
    if (const auto* key = std::get_if<Input::Key>(&input.value)) {
        cooldown.buffered.push_back(key->event);
    } else if (std::holds_alternative<Input::ContextReset>(input.value)) {
        session.state = State::idle();
    } else if (const auto* tick = std::get_if<Input::ClockTick>(&input.value)) {
        if (tick->now >= cooldown.until) {
            std::vector<KeyEvent> held = std::move(cooldown.buffered);
            session.state = State::idle();
            if (!held.empty()) {
                return Output::replayEvents(std::move(held));
            }
        }
    }
    return std::nullopt;
}

std::string toString(const std::vector<KeyEvent>& events) {
    std::vector<std::string> items;
    items.reserve(events.size());
    for (const KeyEvent& event : events) {
        items.push_back(toString(event));
    }
    return textform::list(items);
}

}  // namespace

std::optional<Output> TypingSession::transition(const Input& input) {
    if (auto* building = std::get_if<State::Building>(&state.value)) {
        return whileBuilding(*this, *building, input);
    }
    if (auto* awaiting = std::get_if<State::AwaitingReplaceAck>(&state.value)) {
        return whileAwaitingAck(*this, *awaiting, input);
    }
    if (auto* cooldown = std::get_if<State::Cooldown>(&state.value)) {
        return whileCoolingDown(*this, *cooldown, input);
    }
    return whileIdle(*this, input);
}

std::string_view toString(TypingSession::ContextResetReason reason) {
    using Reason = TypingSession::ContextResetReason;
    switch (reason) {
        case Reason::frontAppChanged: return "frontAppChanged";
        case Reason::inputSourceChanged: return "inputSourceChanged";
        case Reason::explicitReset: return "explicitReset";
    }
    return "explicitReset";
}

std::string toString(const KeyKind& kind) {
    using textform::quoted;
    using textform::withPayload;
    if (const auto* printable = std::get_if<KeyKind::Printable>(&kind.value)) {
        return withPayload("printable", {quoted(printable->character)});
    }
    if (const auto* boundary = std::get_if<KeyKind::Boundary>(&kind.value)) {
        return withPayload("boundary", {quoted(boundary->character)});
    }
    if (std::holds_alternative<KeyKind::Deletion>(kind.value)) {
        return "deletion";
    }
    if (std::holds_alternative<KeyKind::Navigation>(kind.value)) {
        return "navigation";
    }
    if (std::holds_alternative<KeyKind::Command>(kind.value)) {
        return "command";
    }
    return "flagsChange";
}

std::string toString(const Input& input) {
    using namespace textform;
    if (const auto* key = std::get_if<Input::Key>(&input.value)) {
        return withPayload("key", {toString(key->event), labelled("kind", toString(key->kind))});
    }
    if (const auto* request = std::get_if<Input::ReplacementRequested>(&input.value)) {
        return withPayload("replacementRequested",
                           {toString(request->plan), labelled("requestedAt", instant(request->requestedAt))});
    }
    if (const auto* reply = std::get_if<Input::ReplaceAck>(&input.value)) {
        return withPayload("replaceAck", {toString(reply->ack)});
    }
    if (const auto* reset = std::get_if<Input::ContextReset>(&input.value)) {
        return withPayload("contextReset", {labelled("reason", toString(reset->reason))});
    }
    return withPayload("clockTick", {labelled("now", instant(std::get<Input::ClockTick>(input.value).now))});
}

std::string toString(const Output& output) {
    using namespace textform;
    if (const auto* emit = std::get_if<Output::EmitCandidate>(&output.value)) {
        return withPayload("emitCandidate",
                           {labelled("token", quoted(emit->token)), labelled("atBoundary", quoted(emit->atBoundary))});
    }
    if (const auto* replay = std::get_if<Output::ReplayEvents>(&output.value)) {
        return withPayload("replayEvents", {toString(replay->events)});
    }
    return withPayload("ackDeadlineElapsed",
                       {labelled("seq", number(std::get<Output::AckDeadlineElapsed>(output.value).seq))});
}

std::string toString(const State& state) {
    using namespace textform;
    if (const auto* building = std::get_if<State::Building>(&state.value)) {
        return withPayload("building",
                           {labelled("token", quoted(building->token)), labelled("since", instant(building->since))});
    }
    if (const auto* awaiting = std::get_if<State::AwaitingReplaceAck>(&state.value)) {
        return withPayload("awaitingReplaceAck", {labelled("plan", toString(awaiting->plan)),
                                                  labelled("deadline", instant(awaiting->deadline)),
                                                  labelled("buffered", toString(awaiting->buffered))});
    }
    if (const auto* cooldown = std::get_if<State::Cooldown>(&state.value)) {
        return withPayload("cooldown", {labelled("until", instant(cooldown->until)),
                                        labelled("buffered", toString(cooldown->buffered))});
    }
    return "idle";
}

}  // namespace orv
