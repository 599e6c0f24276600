#include "Platform/Qt/SelectionOwnerWatcher.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orv {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The root window of the screen DISPLAY names, the one whose services the program's windows meet.
std::optional<std::pair<int, xcb_window_t>> defaultScreen(xcb_connection_t* connection) {
    char* host = nullptr;
    int displayNumber = 0;
    int screenNumber = 0;
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber) == 0) {
        screenNumber = 0;
    }
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i) {
        if (i == screenNumber) {
            return std::pair(screenNumber, screens.data->root);
        }
    }
    return std::nullopt;
}

}  // namespace

SelectionOwnerWatcher::SelectionOwnerWatcher(std::string_view screenSelectionPrefix, std::function<void()> changed)
    : changed_(std::move(changed)) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    const auto screen = defaultScreen(connection);
    if (xfixes == nullptr || !xfixes->present || !screen) {
        return;
    }
    // A client says which version of the extension it speaks before its first request.
    ReplyPointer<xcb_xfixes_query_version_reply_t>(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
    const std::string name = std::string(screenSelectionPrefix) + std::to_string(screen->first);
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    if (!atom) {
        return;
    }
    selection_ = atom->atom;
    selectionNotifyType_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    xcb_xfixes_select_selection_input(connection, screen->second, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SelectionOwnerWatcher::~SelectionOwnerWatcher() {
    if (isWatching() && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

// Qt reads the same connection, and hears of the service through its own events (a tray's, a compositor's
// windows): the change is told on the next turn, once those have been handled too. The event goes on to Qt, whose
// clipboard ignores other selections.
bool SelectionOwnerWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if ((event->response_type & ~0x80) != selectionNotifyType_ || notify->selection != selection_) {
        return false;
    }
    ownedAtLastChange_ = notify->owner != XCB_NONE;
    QTimer::singleShot(0, &context_, [this] { changed_(); });
    return false;
}

}  // namespace orv
