#pragma once

#include "Platform/EventTap.hpp"
#include "Platform/Sim/SimKeyboard.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// One simulated event: what the system would hand the tap.
struct SimTapEvent final : TapEvent {
    TapEventType eventType = TapEventType::keyDown;
    std::int64_t eventKeyCode = 0;
    std::uint64_t eventFlags = 0;
    std::int64_t userData = 0;
    std::u16string text;
    // The length the system reports for the text, when it differs from the text's.
    std::optional<std::size_t> reportedTextLength;

    static SimTapEvent key(TapEventType type, std::int64_t keyCode, std::uint64_t flags, std::u16string text = {});
    static SimTapEvent flagsChanged(std::int64_t keyCode, std::uint64_t flags);
    static SimTapEvent other(TapEventType type);

    TapEventType type() const override { return eventType; }
    std::int64_t keyCode() const override { return eventKeyCode; }
    std::uint64_t flags() const override { return eventFlags; }
    std::int64_t sourceUserData() const override { return userData; }
    std::size_t unicodeString(std::span<char16_t> buffer) const override;
};

// The session's event tap, as the simulated system keeps it, and the user's input that passes through it.
class SimEventTapState {
public:
    explicit SimEventTapState(const SimKeyboard& keyboard) : keyboard_(keyboard) {}

    bool enabled = false;

    // The program's tap comes and goes; a tap removed from inside its own callback lives on until the delivery
    // ends.
    void install(EventTap::Callback callback);
    void uninstall();
    bool installed() const { return callback_ != nullptr; }

    // The system disables the tap; the next event that comes brings the notice first.
    void disable(TapEventType reason);

    // One event of the session. Answers whether the tap swallowed it; a disabled tap sees nothing.
    bool deliver(const SimTapEvent& event);
    // An event the program posted: it comes round after the event being delivered, or at once. Unless the
    // tap swallows it, `passed` then takes it on into the session.
    void post(SimTapEvent event, std::function<void()> passed);

    // The user presses and releases a key, named by what it types on the US layout, with the selected input
    // source's text. Answers whether the key down was swallowed.
    bool typeKey(std::string_view usKey, std::uint64_t flags = 0);
    // The virtual key code of a key named by what it types on the US layout; none for an unknown key.
    static std::optional<std::int64_t> keyCodeOf(std::string_view usKey);

private:
    bool deliverNow(const SimTapEvent& event);
    // Posted events wait while an event is being delivered.
    void deliverPosted();

    const SimKeyboard& keyboard_;
    std::optional<TapEventType> pendingDisableNotice_;
    struct Posted {
        SimTapEvent event;
        std::function<void()> passed;
    };

    std::deque<Posted> posted_;
    bool delivering_ = false;
    // Held by the state alone, so that a delivery takes no shared reference: the simulation's bookkeeping does
    // not weigh on the program's figures for every key.
    std::unique_ptr<EventTap::Callback> callback_;
    std::vector<std::unique_ptr<EventTap::Callback>> removedWhileDelivering_;
};

}  // namespace orv
