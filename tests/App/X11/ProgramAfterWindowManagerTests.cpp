// The program on its X11 backend once the window manager has exited, leaving the root naming the window it last
// made active, a window that may have gone since or may still be there while another has the focus.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <string>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;
using Clock = std::chrono::steady_clock;

using ProgramAfterWindowManager = test::ProgramOnX11Session;

void giveFocus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

// Asks the window manager to make the window active, as a pager or a click on it would.
void activate(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 2;
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XSync(display, False);
}

// The rules of the application typed in hold by the focus: a terminal is still left alone.
TEST_F(ProgramAfterWindowManager, LeavesATerminalAloneWhileTheActiveWindowNamedHasGone) {
    ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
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

// A terminal and a Tk entry under a window manager that then exits, the root still naming the one that was active:
// whichever of the two the user types into afterwards is the application typed in, a terminal left alone and the
// entry corrected. The parameter: whether the terminal is the one typed into.
class ProgramAfterWindowManagerWithTwoWindows : public test::ProgramOnX11Session,
                                                public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramAfterWindowManagerWithTwoWindows, JudgesTheApplicationByTheFocusWhileTheActiveWindowNamedIsThere) {
    const bool intoTerminal = GetParam();
    // Started before the window manager, which manages it when it starts.
    ASSERT_NO_FATAL_FAILURE(startTerminal());
    test::ChildProcess terminal = takeApplication();
    const std::optional<Window> terminalWindow = test::windowOfClass(display(), "XTerm");
    ASSERT_TRUE(terminalWindow);
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    // The entry is active when the window manager exits where the terminal is typed into, and the other way round.
    if (intoTerminal) {
        ASSERT_NO_FATAL_FAILURE(startTkEntry());
    } else {
        activate(display(), *terminalWindow);
    }
    // The entry's window is the only other one.
    const auto leftActive = [&] {
        const Window active = test::rootWindowNamed(display(), "_NET_ACTIVE_WINDOW").value_or(None);
        return intoTerminal ? active != None && active != *terminalWindow : active == *terminalWindow;
    };
    ASSERT_TRUE(test::comesTrueWithin(5s, leftActive)) << "the window manager never made the window active";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(stopWindowManager());
    ASSERT_TRUE(leftActive()) << "the root no longer names the window active last";

    if (intoTerminal) {
        giveFocus(display(), *terminalWindow);
    } else {
        // It takes the focus itself, and may tell so before the server has given it.
        ASSERT_NO_FATAL_FAILURE(startTkEntry());
        ASSERT_TRUE(test::comesTrueWithin(5s, [&] {
            const Window focused = test::focusedWindow(display());
            return focused != None && focused != PointerRoot && focused != *terminalWindow;
        })) << "the entry never had the focus";
    }
    // A word too short to correct first, as a person starts a line: the program asks the accessibility bus what has
    // the focus in an application it has not met at the first key, and leaves a word as typed while it does not know.
    typeKeys({XK_a, XK_space});
    std::this_thread::sleep_for(500ms);
    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});
    if (intoTerminal) {
        // Time for a correction to be made before Return ends the line.
        std::this_thread::sleep_for(1s);
        typeKeys({XK_Return});
        EXPECT_EQ(terminalLine(5s), "a ghbdtn ");
    } else {
        EXPECT_EQ(fieldTextBecoming("a привет ", 5s), "a привет ");
    }
}

INSTANTIATE_TEST_SUITE_P(IntoEither, ProgramAfterWindowManagerWithTwoWindows, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TheTerminal" : "TheEntry");
                         });

}  // namespace
}  // namespace orv
