#include "UI/DockMirror/DockMirrorPanel.hpp"

#include <QPainter>

namespace orv {
namespace {

// A tool tip's kind of window is never activated by the system, whatever the platform; nor does it get the
// window manager's frame or a place in the task bar. Being left out of the window manager's care, it is stacked
// only by the program, so a change of level is a raise or a lower and never a new window. On X a tool tip stays
// on top whatever it asks; asking for it too spares the window being made again when first shown, which would
// lose the input shape that lets the pointer through.
constexpr Qt::WindowFlags kPanelFlags =
    Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;

}  // namespace

DockMirrorPanel::DockMirrorPanel() : QWidget(nullptr, kPanelFlags) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A window can blend only if it is made able to, and a compositing manager may start after it is made: it is
    // made so always, and only drawn opaque while nothing blends.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DockMirrorPanel::setTranslucent(bool translucent) {
    translucent_ = translucent;
    reshape();
    update();
}

void DockMirrorPanel::setOpaqueShape(std::function<QRegion()> shape) {
    opaqueShape_ = std::move(shape);
    reshape();
}

void DockMirrorPanel::reshape() {
    // The window's own shape: what it leaves out neither shows in the window colour nor hides what lies beneath.
    if (translucent_ || !opaqueShape_) {
        clearMask();
    } else {
        setMask(opaqueShape_());
    }
}

void DockMirrorPanel::resizeEvent(QResizeEvent*) {
    reshape();
}

void DockMirrorPanel::paintEvent(QPaintEvent*) {
    // Where nothing blends windows, a translucent one shows black wherever it draws nothing: it is filled there.
    if (!translucent_) {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    }
}

void DockMirrorPanel::setTransparentForMouse() {
    // Set before the window exists, so that the window system's window is made with it; changing it later would
    // make the window again, on top of its input panel.
    setWindowFlags(windowFlags() | Qt::WindowTransparentForInput);
}

}  // namespace orv
