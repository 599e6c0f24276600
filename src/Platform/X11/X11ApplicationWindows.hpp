#pragma once

#include "Platform/ProcessLauncher.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11Properties.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// A window that stands for an application: its WM_CLASS class names the application, and its _NET_WM_PID,
// when set, gives the process (0 when not).
struct X11ApplicationWindow {
    X11Window window = 0;
    std::string applicationClass;
    ProcessId processIdentifier = 0;

    bool operator==(const X11ApplicationWindow&) const = default;
};

// The window itself or its nearest ancestor below the root that names an application; none when none does or the
// window has gone.
std::optional<X11ApplicationWindow> x11OwningApplicationWindow(X11Connection& connection, X11Window window);

// The window of the application the user types into: the nearest window up from the input focus with a WM_CLASS,
// or where the focus names no application (on the root, on none, on a window manager's frame) the same from the
// window manager's active window, where one sets _NET_ACTIVE_WINDOW.
// None when neither names an application.
std::optional<X11ApplicationWindow> x11ActiveApplicationWindow(X11Connection& connection);

// The application of the window a click would go to now: the deepest window under the pointer, or the nearest
// window up from it with a WM_CLASS. None over the bare root or a window that names no application.
std::optional<X11ApplicationWindow> x11ApplicationWindowUnderPointer(X11Connection& connection);

// Whether the window's _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN: the window manager sets it on the windows
// it shows full screen, and a client sets it itself where none runs. False for a window that has gone.
bool x11IsFullScreen(X11Connection& connection, X11Window window);

// The applications' top-level windows, from the bottom of the stack up where the window manager tells the
// order: its client list where it keeps one, otherwise the root's mapped children with a WM_CLASS.
std::vector<X11ApplicationWindow> x11ApplicationWindows(X11Connection& connection);

// The root's children, mapped or not.
std::vector<X11Window> x11TopLevelWindows(X11Connection& connection);

// Whether the application, by its class and its process (0 when its windows name none), has a window left.
bool x11ApplicationHasWindows(X11Connection& connection, const std::string& applicationClass, ProcessId process);

// Brings the application's topmost window to the front with the focus: through the window manager where one
// runs, otherwise by raising and focusing it directly. False when it has no window left.
bool x11ActivateApplication(X11Connection& connection, const std::string& applicationClass, ProcessId process);

}  // namespace orv
