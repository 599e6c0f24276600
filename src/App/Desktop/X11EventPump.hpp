#pragma once

#include "Platform/X11/X11Connection.hpp"

#include <QObject>
#include <QSocketNotifier>

namespace orv {

// Hands the X connection's events to its handlers from the Qt event loop: when its socket becomes readable,
// and each time before the loop waits, because Xlib also reads events into its queue while it waits for a
// reply, and those would sit there with the socket quiet. Main thread, after the application object.
class X11EventPump {
public:
    // The connection outlives the pump.
    explicit X11EventPump(X11Connection& connection);
    X11EventPump(const X11EventPump&) = delete;
    X11EventPump& operator=(const X11EventPump&) = delete;

private:
    X11Connection& connection_;
    QSocketNotifier readable_;
    // Ends the loop's hook with the pump.
    QObject context_;
};

}  // namespace orv
