#include "Platform/X11/X11Connection.hpp"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace orv {

std::unique_ptr<X11Connection> X11Connection::open(const std::string& displayName, std::string& whyNot) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        whyNot = "no X display could be opened";
        return nullptr;
    }
    auto refuse = [&](const char* reason) -> std::unique_ptr<X11Connection> {
        whyNot = reason;
        XCloseDisplay(display);
        return nullptr;
    };

    int xiOpcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &firstEvent, &firstError)) {
        return refuse("the X server has no XInput extension");
    }
    int xiMajor = 2;
    int xiMinor = 2;
    if (XIQueryVersion(display, &xiMajor, &xiMinor) != Success || xiMajor < 2 || (xiMajor == 2 && xiMinor < 2)) {
        return refuse("the X server's XInput is older than 2.2");
    }
    // Asking for XTEST also makes the server's first request serial agree with ours.
    int testEvent = 0;
    int testError = 0;
    int testMajor = 0;
    int testMinor = 0;
    if (!XTestQueryExtension(display, &testEvent, &testError, &testMajor, &testMinor)) {
        return refuse("the X server has no XTEST extension");
    }
    int xkbOpcode = 0;
    int xkbEvent = 0;
    int xkbError = 0;
    int xkbMajor = XkbMajorVersion;
    int xkbMinor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &xkbOpcode, &xkbEvent, &xkbError, &xkbMajor, &xkbMinor)) {
        return refuse("the X server has no XKB extension");
    }
    return std::unique_ptr<X11Connection>(new X11Connection(display, xiOpcode, xkbEvent));
}

X11Connection::X11Connection(Display* display, int xiOpcode, int xkbEventType)
    : display_(display), xiOpcode_(xiOpcode), xkbEventType_(xkbEventType) {}

X11Connection::WindowID X11Connection::root() const {
    return DefaultRootWindow(display_);
}

int X11Connection::fileDescriptor() const {
    return ConnectionNumber(display_);
}

void X11Connection::flush() {
    XFlush(display_);
}

X11Connection::~X11Connection() {
    // Handlers may hold subscriptions of their own; end them before the display goes.
    coreHandlers_.clear();
    inputHandlers_.clear();
    keyboardHandlers_.clear();
    XCloseDisplay(display_);
}

Subscription X11Connection::add(std::map<int, std::unique_ptr<Signal<XEvent*>>>& table, int key, Handler handler) {
    auto& signal = table[key];
    if (!signal) {
        signal = std::make_unique<Signal<XEvent*>>();
    }
    return signal->connect([handler = std::move(handler)](XEvent* event) { handler(*event); });
}

Subscription X11Connection::onEvent(int type, Handler handler) {
    return add(coreHandlers_, type, std::move(handler));
}

Subscription X11Connection::onInputEvent(int xiType, Handler handler) {
    return add(inputHandlers_, xiType, std::move(handler));
}

Subscription X11Connection::onKeyboardEvent(int xkbType, Handler handler) {
    return add(keyboardHandlers_, xkbType, std::move(handler));
}

void X11Connection::dispatchPending() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        dispatch(event);
    }
}

void X11Connection::dispatch(XEvent& event) {
    auto sendTo = [&event](const std::map<int, std::unique_ptr<Signal<XEvent*>>>& table, int key) {
        if (auto found = table.find(key); found != table.end()) {
            found->second->send(&event);
        }
    };
    if (event.type == GenericEvent && event.xcookie.extension == xiOpcode_) {
        if (XGetEventData(display_, &event.xcookie)) {
            sendTo(inputHandlers_, event.xcookie.evtype);
            XFreeEventData(display_, &event.xcookie);
        }
        return;
    }
    if (event.type == xkbEventType_) {
        sendTo(keyboardHandlers_, reinterpret_cast<XkbAnyEvent&>(event).xkb_type);
        return;
    }
    sendTo(coreHandlers_, event.type);
}

}  // namespace orv
