#pragma once

#include "Support/Task.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The text replacer's source of synthetic keys in the focused application. Main thread only.
class KeyEmitting {
public:
    virtual ~KeyEmitting() = default;

    // The keys reach the field some other way than the system's event stream, so there is nothing to
    // verify through Accessibility.
    virtual bool bypassesAccessibility() const = 0;
    // Whether the text goes in by a paste rather than typed key by key: a paste is one chord however long the
    // text, but keys typed in order cannot be overtaken by the user's next ones.
    virtual bool pastes(std::string_view text) const = 0;
    // The text cut where the keys type it as runs of their own, each sent once the one before has been delivered; a
    // short text is one part. None when the keys cannot type it as text.
    virtual std::optional<std::vector<std::string>> typingParts(std::string_view text) = 0;
    virtual void pressBackspace() = 0;
    virtual void type(std::string_view text) = 0;
    virtual void pressLeftArrow() = 0;
    virtual void pressRightArrow() = 0;
    // Right before deciding whether the text a replacement is meant for has moved on: see every key the
    // application has got so far, and keep the user's next keys until this turn's keys are out.
    virtual void catchUpWithTyping() = 0;
    // The keys `send` sends reach the application as one run: nobody else's key comes between them, and they go out
    // or are dropped together, so that an edit is never left half made. `afterKeys`, when given, runs right behind
    // them when they go out whole, before any key the user types after them.
    virtual void sendAsOneRun(const std::function<void()>& send, std::function<void()> afterKeys) = 0;
    void sendAsOneRun(const std::function<void()>& send) { sendAsOneRun(send, {}); }
    // How many runs sent so far did not reach the application whole: dropped because the user typed on over the text
    // they were meant for, or short of a key the system could not make. Only grows.
    virtual std::uint64_t runsLost() const = 0;
    // Once no run sent so far waits to go out any longer: runsLost() then counts every one of them.
    virtual Task<void> runsSettled() = 0;
};

}  // namespace orv
