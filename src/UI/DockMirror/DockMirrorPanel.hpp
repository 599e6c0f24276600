#pragma once

#include <QWidget>

namespace orv {

// One window of a Dock copy: frameless, and never the window that takes the keyboard or comes to the front when
// shown or clicked, so the user's application keeps its focus. Its owner gives it title, level and transparency.
class DockMirrorPanel final : public QWidget {
public:
    DockMirrorPanel();

    // The window level of the copies' behaviours: above normal windows at the floating level and higher, below
    // them under 0. Qt knows only "stay on top" and "stay on bottom"; a window kept below others must be one the
    // window manager stacks, so it is a tool window then.
    void setWindowLevel(int level);
    int windowLevel() const { return level_; }
    // Clicks pass through to whatever lies beneath.
    void setTransparentForMouse();

private:
    void setFlags(Qt::WindowFlags flags);

    int level_ = 0;
};

}  // namespace orv
