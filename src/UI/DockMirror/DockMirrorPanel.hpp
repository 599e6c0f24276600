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
    // Whether what it leaves undrawn shows what lies beneath; where nothing blends windows it is opaque instead,
    // filled with the window colour. Its owner changes it as a compositing manager starts or ends.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    // Clicks pass through to whatever lies beneath. Called before the panel is first shown.
    void setTransparentForMouse();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int level_ = 0;
    bool translucent_ = true;
};

}  // namespace orv
