#pragma once

#include "Platform/PointerSettings.hpp"
#include "Platform/SystemAlert.hpp"

#include <QApplication>
#include <QStyleHints>

namespace orv {

// The desktop session's alert sound, as Qt rings it (the X bell on X11).
class QtSystemAlert final : public SystemAlert {
public:
    void beep() override { QApplication::beep(); }
};

// The session's double-click interval, as Qt reads it from the desktop's settings.
class QtPointerSettings final : public PointerSettings {
public:
    TimeInterval doubleClickInterval() const override {
        return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    }
};

}  // namespace orv
