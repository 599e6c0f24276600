#pragma once

#include <functional>
#include <string>

namespace orv {

// Which desktop the program runs on.
enum class DesktopKind {
    // The user's own X session: keys, input sources, hot keys and the front application are the real ones.
    x11,
    // The simulated desktop in its window.
    simulated,
    // No display at all: the headless demonstration on the simulated desktop.
    headless,
};

// What decides it: the command line and the environment.
struct DesktopRequest {
    bool simulatedAsked = false;
    // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, each set and not empty.
    bool xDisplaySet = false;
    bool waylandDisplaySet = false;
    bool qtPlatformSet = false;
    // XDG_SESSION_TYPE says "wayland".
    bool waylandSession = false;
};

struct DesktopChoice {
    DesktopKind kind;
    // One line that tells the user why the X session is not used; empty when there is nothing to say.
    std::string notice;
};

// Tries to reach the X display for the X11 desktop; the reason when it cannot be used.
using X11Attempt = std::function<bool(std::string& whyNot)>;

// The X session whenever one with what the program needs is reachable and the simulated desktop is not asked
// for. A Wayland session gives no program the keys of the others, so even where an X server stands in for
// its applications the program runs the simulated desktop there. The attempt is made only when needed.
DesktopChoice chooseDesktop(const DesktopRequest& request, const X11Attempt& tryX11);

// The request of this process's command line and environment.
DesktopRequest desktopRequest(int argc, char** argv);

}  // namespace orv
