#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Support/Signal.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace orv {

// One key or button as the X server received it from an input device.
struct X11RawInput {
    enum class Kind { keyPress, keyRelease, buttonPress };

    Kind kind = Kind::keyPress;
    // The keycode, or the pointer button.
    unsigned detail = 0;
    // The device it came from, not the master device that passes it on.
    int device = 0;
    // Posted by this program.
    bool own = false;
    // When the server received it, in the server's milliseconds, which wrap after 49.7 days.
    unsigned long time = 0;
};

// Every key and button press of the session, seen before any application gets it and even while a device
// is held by a grab. Each comes once, from the device that produced it. The program's own posted keys are
// told apart by their request serial: the first raw event that carries the serial of a posting request is
// the posted key, whichever XTEST clients post at the same time. Main thread only.
class X11RawInputs {
public:
    explicit X11RawInputs(X11Connection& connection);

    // Call right before sending a request that posts one key: its event will count as the program's own.
    void expectOwnEvent() { expect(false); }
    // The same for a key the program passes on for someone else after holding it, which was seen already
    // when it was typed: its event is left out.
    void expectReplayedEvent() { expect(true); }
    // Every input, in the order the server received them.
    [[nodiscard]] Subscription observe(std::function<void(const X11RawInput&)> observer);
    // The keys someone else pressed that are still down, by device and keycode.
    const std::set<std::pair<int, unsigned>>& othersKeysDown() const { return othersDown_; }
    // Whether a key press of someone else's has come, once the server has handled every request so far, and
    // waits unread: it reached the application already, and the program has not seen it. Reads nothing out of
    // order; a modifier's press counts too, since an unread event cannot be told apart.
    bool othersPressedUnread();
    // The same for the presses of the devices `counts` names: those of a keyboard held by a grab since the program
    // last read its keys came to the program alone.
    bool othersPressedUnread(const std::function<bool(int device)>& counts);
    // The same for the presses the server handled before the request of this serial: those came before what the
    // request changed. Asks the server nothing once caughtUpWhileOthersKeptOut(): a press still on its way then is a
    // held keyboard's, which reaches the application only when passed on, after the request.
    bool othersPressedUnreadBefore(unsigned long serial);
    // Whether such a press has reached the program's connection already; asks the server nothing, so it may miss one
    // on its way.
    bool othersPressedUnreadArrived();
    // Whether a key someone else pressed is down at its keyboard's master with the press, or the release, still
    // unread. Once the server has handled every request so far.
    bool othersHoldUnreadKeys();
    // While the program's keys go out: from the request of this serial on the server serves no other client, and the
    // user's keyboards are held, so that nobody else's key or request acts until othersServedAgain().
    void othersKeptOutFrom(unsigned long serial) { othersKeptOutFrom_ = serial; }
    void othersServedAgain() { othersKeptOutFrom_.reset(); }
    // Others are kept out, and every event the server made before that has reached the program's connection: what
    // the program has received then tells the server's state, but for the program's own requests since.
    bool caughtUpWhileOthersKeptOut() const;

private:
    struct Expected {
        unsigned long serial = 0;
        bool replayed = false;
    };
    struct UnreadKeys {
        // The devices pressed on.
        std::set<int> pressed;
        bool held = false;
    };

    // One search of the queue answers both questions until another request goes out or an input is read: the
    // hold and the poster ask one after the other at the start of a turn.
    UnreadKeys unreadKeys();
    void expect(bool replayed);
    std::function<bool(unsigned long serial)> isExpectedSerial() const;
    void receive(X11RawInput::Kind kind, _XEvent& event);
    // The program's expectation the event meets, if any.
    std::optional<Expected> takeExpected(unsigned long serial);

    X11Connection& connection_;
    std::deque<Expected> expected_;
    std::set<std::pair<int, unsigned>> othersDown_;
    // The request serial the last search was made before, and what it found.
    std::optional<std::pair<unsigned long, UnreadKeys>> lastSearch_;
    // While others are kept out: the serial of the first request the server served the program alone.
    std::optional<unsigned long> othersKeptOutFrom_;
    Signal<X11RawInput> inputs_;
    Subscription keyPresses_;
    Subscription keyReleases_;
    Subscription buttonPresses_;
};

}  // namespace orv
