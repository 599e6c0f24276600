#pragma once

#include "Platform/X11/X11ServerClock.hpp"
#include "Support/Signal.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Xlib's own types, declared here so that its macros (Bool, None, Status, ...) stay out of every file that
// includes this one.
struct _XDisplay;
union _XEvent;

namespace orv {

// The one connection to the X server that the X11 backend shares. Posting and observing keys must use the
// same connection: a posted key is told apart from every other by the request serial it was sent with.
// Events are read only when dispatchPending() is called, which the program does whenever the connection's
// file descriptor becomes readable. Main thread only.
class X11Connection {
public:
    using Handler = std::function<void(_XEvent&)>;
    using WindowID = unsigned long;

    // Opens the display (the environment's when the name is empty) and checks for XInput 2.2, XTEST and
    // XKB. None, with the reason in `whyNot`, when the display is unreachable or lacks one of them.
    static std::unique_ptr<X11Connection> open(const std::string& displayName, std::string& whyNot);

    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    _XDisplay* display() const { return display_; }
    WindowID root() const;
    int fileDescriptor() const;
    // The XInput extension's major opcode, which its generic events carry.
    int xiOpcode() const { return xiOpcode_; }
    // The XKB extension's event type; every XKB event has it and tells its kind by `xkb_type`.
    int xkbEventType() const { return xkbEventType_; }

    // The server's time as the program's: every handler that reads a stamped event shares one estimate.
    X11ServerClock& serverClock() { return serverClock_; }

    // Core events of a type (KeyPress, PropertyNotify, ...).
    [[nodiscard]] Subscription onEvent(int type, Handler handler);
    // XInput 2 events of a type (XI_RawKeyPress, ...), with their cookie's data loaded.
    [[nodiscard]] Subscription onInputEvent(int xiType, Handler handler);
    // XKB events of a kind (XkbStateNotify, ...).
    [[nodiscard]] Subscription onKeyboardEvent(int xkbType, Handler handler);

    // Hands every event already received to its handlers, then returns; never waits.
    void dispatchPending();
    // Sends what is buffered, without waiting for the server.
    void flush();

private:
    X11Connection(_XDisplay* display, int xiOpcode, int xkbEventType);
    void dispatch(_XEvent& event);
    static Subscription add(std::map<int, std::unique_ptr<Signal<_XEvent*>>>& table, int key, Handler handler);

    _XDisplay* display_;
    int xiOpcode_;
    int xkbEventType_;
    std::map<int, std::unique_ptr<Signal<_XEvent*>>> coreHandlers_;
    std::map<int, std::unique_ptr<Signal<_XEvent*>>> inputHandlers_;
    std::map<int, std::unique_ptr<Signal<_XEvent*>>> keyboardHandlers_;
    X11ServerClock serverClock_;
};

}  // namespace orv
