#pragma once

struct _XDisplay;

namespace orv {

// Catches the X errors of the requests made while it lives. Without it Xlib's default handler ends the
// program, and a request about another client's window fails whenever that window has just gone. Nests;
// main thread only.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(_XDisplay* display);
    // Waits for the answers to every request made inside, then puts the earlier handler back.
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to answer every request so far; the code of the first error since the trap began
    // (BadAccess, BadWindow, ...), 0 when there was none.
    int sync();

private:
    using AnyHandler = void (*)();

    _XDisplay* display_;
    AnyHandler previousHandler_;
    X11ErrorTrap* outer_;
    int firstError_ = 0;
    static inline X11ErrorTrap* innermost_ = nullptr;

    friend struct X11ErrorTrapHandler;
};

}  // namespace orv
