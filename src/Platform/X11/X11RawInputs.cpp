#include "Platform/X11/X11RawInputs.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>

namespace orv {
namespace {

// What the queue holds of others' keys that the program has not read yet.
struct UnreadKeySearch {
    int xiOpcode = 0;
    std::function<bool(unsigned long serial)> isExpected;
    // Events the server made after handling the request of this serial are left out.
    std::optional<unsigned long> before;
    std::set<int> pressed;
    // Pressed and not yet released, by device and keycode.
    std::set<std::pair<int, unsigned>> down;
};

// Looks at each queued event and takes none.
Bool noteOthersKey(Display*, XEvent* event, XPointer search) {
    auto& wanted = *reinterpret_cast<UnreadKeySearch*>(search);
    if (event->type != GenericEvent || event->xcookie.extension != wanted.xiOpcode ||
        (event->xcookie.evtype != XI_RawKeyPress && event->xcookie.evtype != XI_RawKeyRelease) ||
        wanted.isExpected(event->xcookie.serial) || (wanted.before && event->xcookie.serial >= *wanted.before)) {
        return False;
    }
    // A queued event keeps its data until it is taken.
    const auto* raw = static_cast<const XIRawEvent*>(event->xcookie.data);
    if (raw == nullptr || raw->deviceid != raw->sourceid) {
        return False;
    }
    const std::pair key{raw->sourceid, static_cast<unsigned>(raw->detail)};
    if (event->xcookie.evtype == XI_RawKeyPress) {
        wanted.pressed.insert(raw->sourceid);
        wanted.down.insert(key);
    } else {
        wanted.down.erase(key);
    }
    return False;
}

// What has reached the connection so far; reads nothing out of order.
UnreadKeySearch searchArrivedKeys(X11Connection& connection, std::function<bool(unsigned long serial)> isExpected,
                                  std::optional<unsigned long> before = std::nullopt) {
    Display* display = connection.display();
    UnreadKeySearch search;
    search.xiOpcode = connection.xiOpcode();
    search.isExpected = std::move(isExpected);
    search.before = before;
    XEvent event;
    XCheckIfEvent(display, &event, noteOthersKey, reinterpret_cast<XPointer>(&search));
    return search;
}

// Once the server has handled every request so far. When it has answered the last request already, every event
// it made before that is in the queue: no round trip is needed, which matters while other clients wait for the server.
UnreadKeySearch searchUnreadKeys(X11Connection& connection, std::function<bool(unsigned long serial)> isExpected,
                                 std::optional<unsigned long> before = std::nullopt) {
    Display* display = connection.display();
    if (LastKnownRequestProcessed(display) + 1 != NextRequest(display)) {
        XSync(display, False);
    }
    return searchArrivedKeys(connection, std::move(isExpected), before);
}

// Wheel steps come as buttons 4 to 7; they are no clicks.
bool isWheel(unsigned button) {
    return button >= 4 && button <= 7;
}

}  // namespace

X11RawInputs::X11RawInputs(X11Connection& connection) : connection_(connection) {
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawKeyPress);
    XISetMask(bits.data(), XI_RawKeyRelease);
    XISetMask(bits.data(), XI_RawButtonPress);
    // All devices, for the keys of a device held by a grab reach no master; the masters' copies are dropped.
    XIEventMask mask{XIAllDevices, static_cast<int>(bits.size()), bits.data()};
    XISelectEvents(connection.display(), connection.root(), &mask, 1);
    keyPresses_ =
        connection.onInputEvent(XI_RawKeyPress, [this](XEvent& event) { receive(X11RawInput::Kind::keyPress, event); });
    keyReleases_ = connection.onInputEvent(XI_RawKeyRelease,
                                           [this](XEvent& event) { receive(X11RawInput::Kind::keyRelease, event); });
    buttonPresses_ = connection.onInputEvent(XI_RawButtonPress,
                                             [this](XEvent& event) { receive(X11RawInput::Kind::buttonPress, event); });
}

void X11RawInputs::expect(bool replayed) {
    expected_.push_back({NextRequest(connection_.display()), replayed});
}

bool X11RawInputs::othersPressedUnread() {
    return !unreadKeys().pressed.empty();
}

bool X11RawInputs::othersPressedUnread(const std::function<bool(int device)>& counts) {
    return std::ranges::any_of(unreadKeys().pressed, counts);
}

bool X11RawInputs::othersPressedUnreadBefore(unsigned long serial) {
    const UnreadKeySearch search = caughtUpWhileOthersKeptOut()
                                       ? searchArrivedKeys(connection_, isExpectedSerial(), serial)
                                       : searchUnreadKeys(connection_, isExpectedSerial(), serial);
    return !search.pressed.empty();
}

bool X11RawInputs::othersPressedUnreadArrived() {
    return !searchArrivedKeys(connection_, isExpectedSerial()).pressed.empty();
}

bool X11RawInputs::othersHoldUnreadKeys() {
    return unreadKeys().held;
}

bool X11RawInputs::caughtUpWhileOthersKeptOut() const {
    // The server sends its events in the order it makes them, each before the answer to any later request.
    return othersKeptOutFrom_ && LastKnownRequestProcessed(connection_.display()) >= *othersKeptOutFrom_;
}

X11RawInputs::UnreadKeys X11RawInputs::unreadKeys() {
    Display* display = connection_.display();
    if (lastSearch_ && lastSearch_->first == NextRequest(display)) {
        return lastSearch_->second;
    }
    const UnreadKeySearch search = searchUnreadKeys(connection_, isExpectedSerial());
    const UnreadKeys found{search.pressed, !search.down.empty()};
    lastSearch_ = {NextRequest(display), found};
    return found;
}

std::function<bool(unsigned long)> X11RawInputs::isExpectedSerial() const {
    return [this](unsigned long serial) {
        return std::ranges::find(expected_, serial, &Expected::serial) != expected_.end();
    };
}

Subscription X11RawInputs::observe(std::function<void(const X11RawInput&)> observer) {
    return inputs_.connect(std::move(observer));
}

std::optional<X11RawInputs::Expected> X11RawInputs::takeExpected(unsigned long serial) {
    // Events arrive in the order the server made them, so a serial older than this event's has had its event.
    while (!expected_.empty() && expected_.front().serial < serial) {
        expected_.pop_front();
    }
    if (!expected_.empty() && expected_.front().serial == serial) {
        const Expected met = expected_.front();
        expected_.pop_front();
        return met;
    }
    return std::nullopt;
}

void X11RawInputs::receive(X11RawInput::Kind kind, XEvent& event) {
    const auto& raw = *static_cast<const XIRawEvent*>(event.xcookie.data);
    if (raw.deviceid != raw.sourceid) {
        return;
    }
    lastSearch_.reset();
    const auto detail = static_cast<unsigned>(raw.detail);
    if (kind == X11RawInput::Kind::buttonPress && isWheel(detail)) {
        return;
    }
    const auto expected = kind == X11RawInput::Kind::buttonPress ? std::nullopt : takeExpected(raw.serial);
    if (expected && expected->replayed) {
        return;
    }
    const X11RawInput input{kind, detail, raw.sourceid, expected.has_value(), raw.time};
    if (!input.own && kind == X11RawInput::Kind::keyPress) {
        othersDown_.insert({input.device, detail});
    } else if (!input.own && kind == X11RawInput::Kind::keyRelease) {
        othersDown_.erase({input.device, detail});
    }
    inputs_.send(input);
}

}  // namespace orv
