#include "App/Desktop/QtKeymapReloads.hpp"

#include <QCoreApplication>

#include <cstdint>

namespace orv {
namespace {

// XKB's kind of event that reports a new keyboard. Xlib's headers, which name it, would rewrite Qt's names.
constexpr std::uint8_t kNewKeyboardReport = 0;

// The start of a report of a new keyboard as the server sends it.
struct NewKeyboardReport {
    std::uint8_t type;
    std::uint8_t xkbType;
    std::uint16_t sequence;
    std::uint32_t time;
    std::uint8_t device;
};

}  // namespace

QtKeymapReloads::QtKeymapReloads(X11Connection& connection) : connection_(connection), changes_(connection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool QtKeymapReloads::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    // The extension's event type is the server's, the same on Qt's connection as on the program's.
    const auto& report = *static_cast<const NewKeyboardReport*>(message);
    if ((report.type & ~0x80) != connection_.xkbEventType() || report.xkbType != kNewKeyboardReport) {
        return false;
    }
    return !changes_.isNewKeymap(report.device);
}

}  // namespace orv
