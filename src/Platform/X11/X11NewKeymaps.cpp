#include "Platform/X11/X11NewKeymaps.hpp"

#include <X11/XKBlib.h>

namespace orv {

X11NewKeymaps::X11NewKeymaps(X11Connection& connection) : changes_(connection) {
    XkbSelectEvents(connection.display(), XkbUseCoreKbd, XkbNewKeyboardNotifyMask, XkbNewKeyboardNotifyMask);
    reports_ = connection.onKeyboardEvent(XkbNewKeyboardNotify, [this](XEvent& event) {
        if (changes_.isNewKeymap(reinterpret_cast<const XkbNewKeyboardNotifyEvent&>(event).device)) {
            newKeymap_.send();
        }
    });
}

Subscription X11NewKeymaps::observe(std::function<void()> onNewKeymap) {
    return newKeymap_.connect(std::move(onNewKeymap));
}

}  // namespace orv
