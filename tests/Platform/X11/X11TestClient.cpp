#include "Platform/X11/X11TestClient.hpp"

#include "Platform/X11/X11KeySymbols.hpp"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XI.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {
namespace {

constexpr const char* kUserMaster = "orv test user";

bool isPing(Display* display, const XClientMessageEvent& message) {
    return message.message_type == XInternAtom(display, "WM_PROTOCOLS", False) && message.format == 32 &&
           static_cast<Atom>(message.data.l[0]) == XInternAtom(display, "_NET_WM_PING", False);
}

}  // namespace

std::optional<unsigned long> rootWindowNamed(_XDisplay* display, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> named;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
        count == 1) {
        named = *reinterpret_cast<const Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

bool windowManagerRuns(_XDisplay* display) {
    return rootWindowNamed(display, "_NET_SUPPORTING_WM_CHECK").has_value();
}

// A probe mapped too early stays unframed for good, so each is given a moment and then replaced by a new one.
bool windowManagerFramesANewWindow(_XDisplay* display, std::chrono::steady_clock::time_point deadline) {
    constexpr auto kProbeWait = std::chrono::milliseconds(200);
    bool framed = false;
    while (!framed && std::chrono::steady_clock::now() < deadline) {
        const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(display, probe);
        const auto probeDeadline = std::chrono::steady_clock::now() + kProbeWait;
        while (!framed && std::chrono::steady_clock::now() < probeDeadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display, probe, &root, &parent, &children, &count) != 0) {
                framed = parent != root;
                XFree(children);
            }
        }
        XDestroyWindow(display, probe);
    }
    XSync(display, False);
    return framed;
}

int deviceNamed(Display* display, const std::string& name) {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (name == devices[i].name) {
            found = devices[i].deviceid;
        }
    }
    XIFreeDeviceInfo(devices);
    return found;
}

void addMasterDevice(Display* display, const std::string& name) {
    XIAddMasterInfo add{XIAddMaster, const_cast<char*>(name.c_str()), True, True};
    XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
    XSync(display, False);
}

X11TestClient::X11TestClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open " + displayName);
    }
}

X11TestClient::~X11TestClient() {
    if (ownKeyboard_ != nullptr) {
        XCloseDevice(display_, static_cast<XDevice*>(ownKeyboard_));
    }
    XCloseDisplay(display_);
}

void X11TestClient::fakeKey(unsigned keyCode, bool press) {
    if (ownKeyboard_ != nullptr) {
        XTestFakeDeviceKeyEvent(display_, static_cast<XDevice*>(ownKeyboard_), keyCode, press ? True : False, nullptr,
                                0, CurrentTime);
    } else {
        XTestFakeKeyEvent(display_, keyCode, press ? True : False, CurrentTime);
    }
    XFlush(display_);
}

void X11TestClient::fakeButton(unsigned button, bool press) {
    XTestFakeButtonEvent(display_, button, press ? True : False, CurrentTime);
    XFlush(display_);
}

void X11TestClient::lockGroup(unsigned group) {
    XkbLockGroup(display_, XkbUseCoreKbd, group);
    sync();
}

void X11TestClient::useOwnKeyboard(unsigned long window) {
    // A new master keyboard brings a keyboard device of its own, its XTEST keyboard, which the server will
    // not move to the core keyboard; the master gets the window's focus instead.
    addMasterDevice(display_, kUserMaster);
    XISetFocus(display_, deviceNamed(display_, std::string(kUserMaster) + " keyboard"), window, CurrentTime);
    typeOn(std::string(kUserMaster) + " XTEST keyboard");
    sync();
}

void X11TestClient::useTheServersKeyboard() {
    typeOn("Xvfb keyboard");
}

void X11TestClient::typeOn(const std::string& keyboardName) {
    const int keyboard = deviceNamed(display_, keyboardName);
    ownKeyboard_ = keyboard == 0 ? nullptr : XOpenDevice(display_, static_cast<XID>(keyboard));
    if (ownKeyboard_ == nullptr) {
        throw std::runtime_error("cannot open the keyboard " + keyboardName);
    }
}

void X11TestClient::openFocusedWindow() {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask);
    XClassHint names{const_cast<char*>("orv-test-application"), const_cast<char*>("OrvTestApplication")};
    XSetClassHint(display_, window_, &names);
    // Loads the keyboard map now, so that Xlib follows its changes from here on; keys typed through keycodes
    // mapped for the moment need them.
    XkbKeycodeToKeysym(display_, 38, 0, 0);
    XMapWindow(display_, window_);
    sync();
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    sync();
}

std::u32string X11TestClient::typedText() {
    sync();
    while (XPending(display_) > 0) {
        // Read first, as a toolkit reads what the server sent, then handled in order.
        std::vector<std::pair<XEvent, KeySym>> batch;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            const bool lookUpNow = looksKeysUpOnArrival_ && event.type == KeyPress;
            batch.emplace_back(event, lookUpNow ? keySymbolOf(event.xkey.keycode, event.xkey.state) : NoSymbol);
        }
        for (auto& [event, symbol] : batch) {
            handle(event, symbol);
        }
    }
    return typed_;
}

KeySym X11TestClient::keySymbolOf(unsigned keyCode, unsigned state) const {
    KeySym symbol = NoSymbol;
    unsigned consumed = 0;
    XkbLookupKeySym(display_, static_cast<KeyCode>(keyCode), state, &consumed, &symbol);
    return symbol;
}

void X11TestClient::handle(XEvent& event, KeySym symbolOnArrival) {
    if (event.type == ClientMessage && isPing(display_, event.xclient)) {
        if (answersPings_) {
            XClientMessageEvent answer = event.xclient;
            answer.window = DefaultRootWindow(display_);
            XSendEvent(display_, answer.window, False, SubstructureNotifyMask | SubstructureRedirectMask,
                       reinterpret_cast<XEvent*>(&answer));
            // On its way to whoever asked by the time typedText() returns.
            sync();
        }
        return;
    }
    if (event.type == MappingNotify && looksKeysUpOnArrival_) {
        XRefreshKeyboardMapping(&event.xmapping);
        return;
    }
    if (event.type != KeyPress) {
        return;
    }
    lastKeyModifiers_ = event.xkey.state & 0xff;
    const KeySym symbol = looksKeysUpOnArrival_ ? symbolOnArrival : keySymbolOf(event.xkey.keycode, event.xkey.state);
    if (symbol == XK_BackSpace) {
        if (!typed_.empty()) {
            typed_.pop_back();
        }
    } else if (const char32_t character = x11keysyms::character(symbol); character != 0) {
        typed_ += character;
    }
}

void X11TestClient::sync() {
    XSync(display_, False);
}

}  // namespace orv::test
