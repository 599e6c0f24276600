#include "Platform/Qt/KeyboardFocusReturn.hpp"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace orv {
namespace {

// The focus X names PointerRoot: the keyboard goes to whatever window the pointer is over.
constexpr xcb_window_t kPointerRoot = 1;

struct Focus {
    xcb_window_t window = XCB_NONE;
    std::uint8_t revertTo = XCB_INPUT_FOCUS_NONE;
};

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

std::optional<Focus> keyboardFocus(xcb_connection_t* connection) {
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!reply) {
        return std::nullopt;
    }
    return Focus{reply->focus, reply->revert_to};
}

// Whether the keyboard goes to no application's window: to none, to whatever the pointer is over, or to a root.
bool toNoWindow(xcb_connection_t* connection, xcb_window_t window) {
    if (window == XCB_NONE || window == kPointerRoot) {
        return true;
    }
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem > 0;
         xcb_screen_next(&screens)) {
        if (screens.data->root == window) {
            return true;
        }
    }
    return false;
}

}  // namespace

void KeyboardFocusReturn::remember() {
    window_ = XCB_NONE;
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return;
    }
    if (const std::optional<Focus> focus = keyboardFocus(connection); focus && !toNoWindow(connection, focus->window)) {
        window_ = focus->window;
        revertTo_ = focus->revertTo;
    }
}

void KeyboardFocusReturn::giveBack() {
    const xcb_window_t window = std::exchange(window_, XCB_NONE);
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr || window == XCB_NONE) {
        return;
    }
    const std::optional<Focus> focus = keyboardFocus(connection);
    if (!focus || !toNoWindow(connection, focus->window)) {
        return;
    }
    // The window may have gone or been hidden meanwhile: its error is the whole answer, and no one's to report.
    std::free(xcb_request_check(connection,
                                xcb_set_input_focus_checked(connection, revertTo_, window, XCB_CURRENT_TIME)));
}

}  // namespace orv
