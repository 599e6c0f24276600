#include "UI/DockMirror/DockMirrorPanel.hpp"

#include "DockMirror/DockMirrorViews.hpp"

namespace orv {
namespace {

// A tool tip's kind of window is never activated by the system, whatever the platform; nor does it get the
// window manager's frame or a place in the task bar.
constexpr Qt::WindowFlags kPanelFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
constexpr Qt::WindowFlags kLevelFlags =
    Qt::WindowType_Mask | Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;

}  // namespace

DockMirrorPanel::DockMirrorPanel() : QWidget(nullptr, kPanelFlags) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DockMirrorPanel::setWindowLevel(int level) {
    level_ = level;
    Qt::WindowFlags levelFlags = Qt::ToolTip;
    if (level >= kFloatingWindowLevel) {
        levelFlags |= Qt::WindowStaysOnTopHint;
    } else if (level < 0) {
        levelFlags = Qt::Tool | Qt::WindowStaysOnBottomHint;
    }
    setFlags((windowFlags() & ~kLevelFlags) | levelFlags);
}

void DockMirrorPanel::setTransparentForMouse() {
    setFlags(windowFlags() | Qt::WindowTransparentForInput);
}

void DockMirrorPanel::setFlags(Qt::WindowFlags flags) {
    if (flags == windowFlags()) {
        return;
    }
    // Qt hides a window whose flags change.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) {
        show();
    }
}

}  // namespace orv
