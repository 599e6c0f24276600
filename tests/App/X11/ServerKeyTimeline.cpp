#include "App/X11/ServerKeyTimeline.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <array>
#include <stdexcept>

namespace orv::test {

ServerKeyTimeline::ServerKeyTimeline(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    int event = 0;
    int error = 0;
    if (display_ == nullptr || XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) == 0) {
        throw std::runtime_error("no X server with XInput at " + displayName);
    }
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawKeyPress);
    XISetMask(bits.data(), XI_RawKeyRelease);
    XIEventMask mask{XIAllDevices, static_cast<int>(bits.size()), bits.data()};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XSync(display_, False);
}

ServerKeyTimeline::~ServerKeyTimeline() {
    XCloseDisplay(display_);
}

std::vector<ServerKeyTimeline::Key> ServerKeyTimeline::keysSoFar() {
    XSync(display_, False);
    std::vector<Key> keys;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != xiOpcode_ || XGetEventData(display_, &cookie) == 0) {
            continue;
        }
        const auto& raw = *static_cast<const XIRawEvent*>(cookie.data);
        // Each key comes once from its keyboard and once more from that keyboard's master.
        if (raw.deviceid == raw.sourceid) {
            keys.push_back({raw.time, raw.sourceid, static_cast<unsigned>(raw.detail), cookie.evtype == XI_RawKeyPress});
        }
        XFreeEventData(display_, &cookie);
    }
    return keys;
}

std::optional<unsigned long> ServerKeyTimeline::othersKeysDoneAfterPress(const std::vector<Key>& keys, int device,
                                                                         unsigned keyCode) {
    std::optional<unsigned long> pressed;
    std::optional<unsigned long> lastOfOthers;
    for (const Key& key : keys) {
        if (!pressed) {
            if (key.device == device && key.keyCode == keyCode && key.press) {
                pressed = key.serverTime;
            }
        } else if (key.device != device) {
            lastOfOthers = key.serverTime;
        }
    }
    if (!lastOfOthers) {
        return std::nullopt;
    }
    return *lastOfOthers - *pressed;
}

}  // namespace orv::test
