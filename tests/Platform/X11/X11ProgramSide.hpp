#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Platform/X11/X11RawInputs.hpp"
#include "Support/Clock.hpp"
#include "Support/ScriptedScheduler.hpp"

#include <memory>
#include <string>

namespace orv::test {

// The program's side of a test's X server: its connection, the key map, raw inputs and keymap reports on it, and a
// scheduler the test runs by hand.
struct X11ProgramSide {
    explicit X11ProgramSide(const std::string& displayName);

    // The X keycode of a Mac key.
    unsigned x(std::uint16_t macKeyCode) const { return keyCodes->xKeyCode(macKeyCode).value(); }
    // Waits until the server has handled every request sent, then hands out the events received.
    void dispatch();
    // Moves the clock on and runs the work then due.
    void runScheduled(TimeInterval after);

    std::unique_ptr<X11Connection> connection;
    std::unique_ptr<X11KeyCodes> keyCodes;
    std::unique_ptr<X11RawInputs> inputs;
    std::unique_ptr<X11NewKeymaps> newKeymaps;
    FakeClock clock{Date{}};
    ScriptedScheduler scheduler{clock};
};

}  // namespace orv::test
