#pragma once

#include "Platform/X11/X11Connection.hpp"

#include <QAbstractNativeEventFilter>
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
    // Has the connection's events handed on before Qt acts on a press on one of the program's windows, so that
    // the tap sees the press while the window pressed is still there: a row of the panel closes it.
    class PressesFirst final : public QAbstractNativeEventFilter {
    public:
        explicit PressesFirst(X11Connection& connection) : connection_(connection) {}
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    private:
        X11Connection& connection_;
    };

    X11Connection& connection_;
    QSocketNotifier readable_;
    // Ends the loop's hook with the pump.
    QObject context_;
    PressesFirst pressesFirst_{connection_};
};

}  // namespace orv
