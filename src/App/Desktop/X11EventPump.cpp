#include "App/Desktop/X11EventPump.hpp"

#include "Platform/X11/X11EventTap.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdint>

namespace orv {
namespace {

// XInput 2's button press, which Qt takes its clicks from where the server has XInput 2.
constexpr std::uint16_t kInputButtonPress = 4;

bool isPress(const xcb_generic_event_t& event, int inputOpcode) {
    const int type = event.response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS) {
        return true;
    }
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    return type == XCB_GE_GENERIC && generic.extension == inputOpcode && generic.event_type == kInputButtonPress;
}

}  // namespace

X11EventPump::X11EventPump(X11Connection& connection)
    : connection_(connection), readable_(connection.fileDescriptor(), QSocketNotifier::Read) {
    QObject::connect(&readable_, &QSocketNotifier::activated, &context_, [this] { connection_.dispatchPending(); });
    QObject::connect(QAbstractEventDispatcher::instance(QThread::currentThread()),
                     &QAbstractEventDispatcher::aboutToBlock, &context_, [this] { connection_.dispatchPending(); });
    QCoreApplication::instance()->installNativeEventFilter(&pressesFirst_);
}

// Qt's connection and this one are read in no fixed order; the server sent this one the press first.
bool X11EventPump::PressesFirst::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType == "xcb_generic_event_t" &&
        isPress(*static_cast<const xcb_generic_event_t*>(message), connection_.xiOpcode())) {
        x11TakeEventsSoFar(connection_);
    }
    return false;
}

}  // namespace orv
