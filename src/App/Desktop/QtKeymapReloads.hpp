#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeymapChanges.hpp"

#include <QAbstractNativeEventFilter>

namespace orv {

// Keeps from Qt the reports of a new keyboard whose keymap is the one Qt has. Qt reads and compiles the whole keymap
// on each, on the main thread, and every correction brings two: with a person typing a key each 35 ms, one key in a
// hundred reached the program more than 13 ms late, while the server answered every application doing the same.
// Main thread, after the application object; it takes itself out of Qt's filters when it goes.
class QtKeymapReloads final : public QAbstractNativeEventFilter {
public:
    // The connection outlives the filter.
    explicit QtKeymapReloads(X11Connection& connection);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11Connection& connection_;
    X11KeymapChanges changes_;
};

}  // namespace orv
