#pragma once

#include <cstdint>

namespace orv {

// Gives the keyboard back to the window that had it before one of the program's windows took it, a window the
// window manager leaves alone. Such a window takes the keyboard itself and, unmapped, leaves it to the screen's
// root, from where the window manager hands it on in its own time: a paste, or the first keys typed after it,
// would go nowhere meanwhile. Does nothing where the program is not on an X server. Needs the Qt application.
class KeyboardFocusReturn {
public:
    // Notes which window has the keyboard, just before the program's window takes it.
    void remember();
    // Once the program's window is unmapped: when the keyboard went to the root with it, rather than to a window
    // the person chose meanwhile, gives it back to the window noted, and waits until the display server has.
    void giveBack();

private:
    std::uint32_t window_ = 0;
    std::uint8_t revertTo_ = 0;
};

}  // namespace orv
