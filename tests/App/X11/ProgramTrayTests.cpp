// The program's icon on an X session where a tray comes and goes: the stand-in square shows while no tray does,
// and the tray's own selection tells the program when one starts or ends.

#include "App/X11/ProgramOnX11Session.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A system tray as far as the selection goes: it owns _NET_SYSTEM_TRAY_S0 and says so to every client, as a tray
// does when it starts; it embeds no icon. It ends when destroyed, as a tray that quits: at once, or as one that
// first gives up its selection and takes a moment more before its window goes.
class SelectionOnlyTray {
public:
    enum class Ending { windowGoes, selectionFirst };

    SelectionOnlyTray(Display* display, Ending ending)
        : display_(display),
          ending_(ending),
          window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)) {
        const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
        XSetSelectionOwner(display, selection, window_, CurrentTime);
        XEvent manager{};
        manager.xclient.type = ClientMessage;
        manager.xclient.window = DefaultRootWindow(display);
        manager.xclient.message_type = XInternAtom(display, "MANAGER", False);
        manager.xclient.format = 32;
        manager.xclient.data.l[0] = CurrentTime;
        manager.xclient.data.l[1] = static_cast<long>(selection);
        manager.xclient.data.l[2] = static_cast<long>(window_);
        XSendEvent(display, DefaultRootWindow(display), False, StructureNotifyMask, &manager);
        XFlush(display);
    }
    ~SelectionOnlyTray() {
        if (ending_ == Ending::selectionFirst) {
            XSetSelectionOwner(display_, XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False), None, CurrentTime);
            XFlush(display_);
            std::this_thread::sleep_for(200ms);
        }
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    SelectionOnlyTray(const SelectionOnlyTray&) = delete;
    SelectionOnlyTray& operator=(const SelectionOnlyTray&) = delete;

private:
    Display* display_;
    Ending ending_;
    Window window_;
};

// A window listed a moment ago may be gone when it is asked about; that is no error here.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Whether the program's stand-in square (a 24-point window of its class at the screen's top right) shows.
bool standInShows(Display* display) {
    XSync(display, False);
    const auto previousHandler = XSetErrorHandler(ignoreError);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        XSetErrorHandler(previousHandler);
        return false;
    }
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    bool shows = false;
    for (unsigned i = 0; i < count && !shows; ++i) {
        XWindowAttributes attributes{};
        XClassHint hint{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable ||
            XGetClassHint(display, children[i], &hint) == 0) {
            continue;
        }
        shows = hint.res_class != nullptr && std::string(hint.res_class) == "orvelandis" && attributes.width == 24 &&
                attributes.height == 24 && attributes.y == 0 && attributes.x + attributes.width == screenWidth;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XFree(children);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    return shows;
}

bool standInBecomes(Display* display, bool shown, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (standInShows(display) != shown) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

using ProgramTray = test::ProgramOnX11Session;

TEST_F(ProgramTray, AStandInShowsExactlyWhileNoTrayDoes) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(standInBecomes(display(), true, 5s)) << "no stand-in without a tray";
    for (const SelectionOnlyTray::Ending ending :
         {SelectionOnlyTray::Ending::windowGoes, SelectionOnlyTray::Ending::selectionFirst}) {
        for (int round = 0; round < 2; ++round) {
            std::optional<SelectionOnlyTray> tray(std::in_place, display(), ending);
            EXPECT_TRUE(standInBecomes(display(), false, 3s)) << "a tray that starts later covers it, round " << round;
            tray.reset();
            EXPECT_TRUE(standInBecomes(display(), true, 3s))
                << "the tray gone, it comes back, round " << round
                << (ending == SelectionOnlyTray::Ending::selectionFirst ? ", its selection given up first" : "");
        }
    }
}

}  // namespace
}  // namespace orv
