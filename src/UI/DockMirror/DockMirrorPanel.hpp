#pragma once

#include <QWidget>

namespace orv {

// One window of a Dock copy: frameless, and never the window that takes the keyboard or comes to the front when
// shown or clicked, so the user's application keeps its focus. Its owner gives it title, level and transparency.
class DockMirrorPanel final : public QWidget {
public:
    DockMirrorPanel();
};

}  // namespace orv
