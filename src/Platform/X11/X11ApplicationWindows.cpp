#include "Platform/X11/X11ApplicationWindows.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"

#include <X11/Xlib.h>

#include <algorithm>

namespace orv {
namespace {

constexpr const char* kActiveWindow = "_NET_ACTIVE_WINDOW";

std::optional<X11ApplicationWindow> applicationWindow(Display* display, X11Window window) {
    const std::vector<std::string> names = x11StringsProperty(display, window, "WM_CLASS");
    if (names.size() < 2 || names[1].empty()) {
        return std::nullopt;
    }
    const std::vector<unsigned long> processes = x11NumbersProperty(display, window, "_NET_WM_PID");
    const auto process = processes.empty() ? ProcessId{0} : static_cast<ProcessId>(processes.front());
    return X11ApplicationWindow{window, names[1], process};
}

struct WindowTree {
    X11Window parent = 0;
    std::vector<X11Window> children;
};

// None when the window has gone.
std::optional<WindowTree> queryTree(Display* display, X11Window window) {
    X11ErrorTrap trap(display);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    WindowTree tree{parent, {}};
    if (children != nullptr) {
        tree.children.assign(children, children + count);
        XFree(children);
    }
    return tree;
}

// None when the window has gone.
std::optional<int> mapState(Display* display, X11Window window) {
    X11ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return std::nullopt;
    }
    return attributes.map_state;
}

// The child of the window that holds the pointer; none when no child does or the window has gone.
std::optional<X11Window> childUnderPointer(Display* display, X11Window window) {
    X11ErrorTrap trap(display);
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons) == 0 || child == None) {
        return std::nullopt;
    }
    return child;
}

bool isOf(const X11ApplicationWindow& window, const std::string& applicationClass, ProcessId process) {
    return window.applicationClass == applicationClass && window.processIdentifier == process;
}

bool activateWindow(X11Connection& connection, X11Window window) {
    Display* display = connection.display();
    if (!mapState(display, window)) {
        return false;
    }
    X11ErrorTrap trap(display);
    if (!x11NumbersProperty(display, connection.root(), kActiveWindow).empty()) {
        // Source indication 2: a request on the user's behalf, which window managers honour.
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = XInternAtom(display, kActiveWindow, False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = 2;
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, connection.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    } else {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    return trap.sync() == Success;
}

}  // namespace

std::optional<X11ApplicationWindow> x11OwningApplicationWindow(X11Connection& connection, X11Window window) {
    Display* display = connection.display();
    while (window != None && window != PointerRoot && window != connection.root()) {
        if (auto found = applicationWindow(display, window)) {
            return found;
        }
        const std::optional<WindowTree> tree = queryTree(display, window);
        if (!tree) {
            return std::nullopt;
        }
        window = tree->parent;
    }
    return std::nullopt;
}

std::optional<X11ApplicationWindow> x11ActiveApplicationWindow(X11Connection& connection) {
    Display* display = connection.display();
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // Keys go to the focus, whatever the window manager's property says: one that has exited leaves it naming the
    // window it last activated, which may still be there while another has the focus.
    if (std::optional<X11ApplicationWindow> focused = x11OwningApplicationWindow(connection, focus)) {
        return focused;
    }
    // The focus on the root, on none, or on a window manager's frame, which names no application.
    const std::vector<unsigned long> active = x11NumbersProperty(display, connection.root(), kActiveWindow);
    return active.empty() ? std::nullopt : x11OwningApplicationWindow(connection, active.front());
}

std::optional<X11ApplicationWindow> x11ApplicationWindowUnderPointer(X11Connection& connection) {
    X11Window window = connection.root();
    while (const std::optional<X11Window> child = childUnderPointer(connection.display(), window)) {
        window = *child;
    }
    return x11OwningApplicationWindow(connection, window);
}

bool x11IsFullScreen(X11Connection& connection, X11Window window) {
    Display* display = connection.display();
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    return fullScreen != None &&
           std::ranges::count(x11NumbersProperty(display, window, "_NET_WM_STATE"), fullScreen) > 0;
}

std::vector<X11ApplicationWindow> x11ApplicationWindows(X11Connection& connection) {
    Display* display = connection.display();
    std::vector<unsigned long> clients = x11NumbersProperty(display, connection.root(), "_NET_CLIENT_LIST_STACKING");
    if (clients.empty()) {
        clients = x11NumbersProperty(display, connection.root(), "_NET_CLIENT_LIST");
    }
    const bool managed = !clients.empty();
    std::vector<X11ApplicationWindow> windows;
    const std::vector<X11Window> candidates = managed ? clients : x11TopLevelWindows(connection);
    for (const X11Window window : candidates) {
        if (managed || mapState(display, window) == IsViewable) {
            if (auto application = applicationWindow(display, window)) {
                windows.push_back(std::move(*application));
            }
        }
    }
    return windows;
}

std::vector<X11Window> x11TopLevelWindows(X11Connection& connection) {
    return queryTree(connection.display(), connection.root()).value_or(WindowTree{}).children;
}

bool x11ApplicationHasWindows(X11Connection& connection, const std::string& applicationClass, ProcessId process) {
    return std::ranges::any_of(x11ApplicationWindows(connection), [&](const X11ApplicationWindow& window) {
        return isOf(window, applicationClass, process);
    });
}

bool x11ActivateApplication(X11Connection& connection, const std::string& applicationClass, ProcessId process) {
    const std::vector<X11ApplicationWindow> windows = x11ApplicationWindows(connection);
    const auto topmost = std::ranges::find_if(
        windows.rbegin(), windows.rend(),
        [&](const X11ApplicationWindow& window) { return isOf(window, applicationClass, process); });
    return topmost != windows.rend() && activateWindow(connection, topmost->window);
}

}  // namespace orv
