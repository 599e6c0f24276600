#pragma once

#include <QWidget>

namespace orv {

// One window of a Dock copy: frameless, and never the window that takes the keyboard or comes to the front when
// shown or clicked, so the user's application keeps its focus. Its owner gives it title, level and transparency.
class DockMirrorPanel final : public QWidget {
public:
    DockMirrorPanel();

    // The window level of the copies' behaviours: above other windows at 0 and higher, below them under 0. Its
    // owner stacks the panel by it.
    void setWindowLevel(int level) { level_ = level; }
    int windowLevel() const { return level_; }
    // Whether what it leaves undrawn shows what lies beneath; where nothing blends windows it is opaque instead.
    bool isTranslucent() const { return testAttribute(Qt::WA_TranslucentBackground); }
    // Clicks pass through to whatever lies beneath. Called before the panel is first shown.
    void setTransparentForMouse();

private:
    int level_ = 0;
};

}  // namespace orv
