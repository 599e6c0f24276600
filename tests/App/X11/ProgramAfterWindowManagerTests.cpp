// The program on its X11 backend once the window manager has exited, leaving the root naming the window it last
// made active, a window that has gone since.

#include "App/X11/ProgramOnX11Session.hpp"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <string>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;

using ProgramAfterWindowManager = test::ProgramOnX11Session;

// The rules of the application typed in hold by the focus: a terminal is still left alone.
TEST_F(ProgramAfterWindowManager, LeavesATerminalAloneWhileTheActiveWindowNamedHasGone) {
    ASSERT_NO_FATAL_FAILURE(startTerminal());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const Window gone = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display(), gone);
    XChangeProperty(display(), DefaultRootWindow(display()), XInternAtom(display(), "_NET_ACTIVE_WINDOW", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&gone), 1);
    XSync(display(), False);

    typeKeys({XK_e, XK_c, XK_h, XK_o, XK_space, XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});
    // Time for a correction to be made before Return ends the line.
    std::this_thread::sleep_for(1s);
    typeKeys({XK_Return});

    EXPECT_EQ(terminalLine(5s), "echo ghbdtn ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
}

}  // namespace
}  // namespace orv
