#pragma once

#include <QRegion>
#include <QWidget>

#include <functional>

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
    // filled with the window colour within its opaque shape. Its owner changes it as a compositing manager starts
    // or ends.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    // Clicks pass through to whatever lies beneath. Called before the panel is first shown.
    void setTransparentForMouse();
    // Where nothing blends windows, the panel shows only the part its content draws, in the panel's coordinates;
    // what lies beneath shows everywhere else, and takes the pointer there. Asked again at every reshape().
    void setOpaqueShape(std::function<QRegion()> shape);
    // Follows a change of what the content draws.
    void reshape();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int level_ = 0;
    bool translucent_ = true;
    std::function<QRegion()> opaqueShape_;
};

}  // namespace orv
