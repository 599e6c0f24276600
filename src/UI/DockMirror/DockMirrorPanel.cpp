#include "UI/DockMirror/DockMirrorPanel.hpp"

namespace orv {

DockMirrorPanel::DockMirrorPanel()
    // A tool tip's kind of window is never activated by the system, whatever the platform; nor does it get the
    // window manager's frame or a place in the task bar.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace orv
