#pragma once

#include "Settings/DesktopVocabulary.hpp"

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
    // DISPLAY and WAYLAND_DISPLAY, each set and not empty.
    bool xDisplaySet = false;
    bool waylandDisplaySet = false;
    // QT_QPA_PLATFORM: the Qt platforms the user asks for, in Qt's list form ("xcb", "wayland;xcb").
    std::string qtPlatform{};
    // XDG_SESSION_TYPE says "wayland".
    bool waylandSession = false;
};

struct DesktopChoice {
    DesktopKind kind;
    // One line that tells the user why the X session is not used; empty when there is nothing to say.
    std::string notice;
};

// Qt's name of the platform that draws nothing; it always opens.
inline constexpr std::string_view kOffscreenPlatform = "offscreen";

// Tries to reach the X display for the X11 desktop; the reason when it cannot be used.
using X11Attempt = std::function<bool(std::string& whyNot)>;

// The X session whenever one with what the program needs is reachable and the simulated desktop is not asked
// for. A Wayland session gives no program the keys of the others, so even where an X server stands in for
// its applications the program runs the simulated desktop there. The attempt is made only when needed.
DesktopChoice chooseDesktop(const DesktopRequest& request, const X11Attempt& tryX11);

// The Qt platforms to try for the chosen desktop, in Qt's list form: the user's, or those of the displays that
// are set (Wayland's first, as Qt has it), and last the offscreen platform. Qt aborts the program when it
// cannot open any platform of its list; the offscreen one at the end means that it never has to.
std::string qtPlatformsToTry(const DesktopChoice& choice, const DesktopRequest& request);

// What runs once Qt has opened its platform: the choice, or the headless demonstration after all when Qt could
// open none of the platforms of the display and fell back to the offscreen one. `qtSaid` is Qt's first
// message about the platforms it could not open, for saying why.
DesktopChoice afterOpeningQt(DesktopChoice choice, const DesktopRequest& request, std::string_view openedPlatform,
                             std::string_view qtSaid);

// Whose names the interface uses on the chosen desktop: the X session's on it; this computer's for what is
// on it where the simulated desktop stands in for a session the program cannot work on (the one line says
// why); the original platform's where the simulated desktop was asked for, or shows in a demonstration.
DesktopVocabulary desktopVocabulary(const DesktopChoice& choice);

// The request of this process's environment, with the simulated desktop asked for or not.
DesktopRequest desktopRequest(bool simulatedAsked);

}  // namespace orv
