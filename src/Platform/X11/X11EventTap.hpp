#pragma once

#include "Platform/EventTap.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11RawInputs.hpp"

#include <cstdint>
#include <map>

namespace orv {

// The session's keys and clicks as raw input events. X has no tap at the head of the session: raw events
// are copies, and the application gets each key whatever the callback answers, so a "swallow" answer is
// ignored. Keys without a Mac key code come with key code 0xFFFF, so that no caller mistakes them for a
// known key, and still carry their text. The program's own posted keys carry kOwnEventTag. A click on one of the
// program's own windows is left out: it moves nobody's text.
class X11EventTap final : public EventTap {
public:
    static constexpr std::int64_t kUnknownKeyCode = 0xFFFF;

    X11EventTap(X11Connection& connection, X11RawInputs& inputs, const X11KeyCodes& keyCodes);

    bool create(Callback callback) override;
    // X never disables the delivery of raw events; nothing to do.
    void enable() override {}
    void remove() override;

private:
    void receive(const X11RawInput& input);
    // Whether the pointer is over a window of this process, as when the tray icon or the panel is clicked.
    bool pressedOnOwnWindow() const;
    void receiveKeyboardState(_XEvent& event);
    std::uint64_t flags() const;
    std::u16string text(unsigned keyCode, std::uint64_t keyFlags) const;

    X11Connection& connection_;
    X11RawInputs& inputs_;
    const X11KeyCodes& keyCodes_;
    Callback callback_;
    Subscription inputSubscription_;
    Subscription stateSubscription_;
    // How many devices hold each modifier key down.
    std::map<std::uint16_t, int> modifiersDown_;
    int group_ = 0;
    bool capsLock_ = false;
};

// Reads every event the server has sent so far and hands them to their handlers. The program calls it before its
// own windows act on a press: the tap tells a click on them by the window under the pointer, which may be gone
// once they have acted.
void x11TakeEventsSoFar(X11Connection& connection);

}  // namespace orv
