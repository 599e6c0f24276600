#pragma once

#include <QWidget>

namespace orv {

// A top-level window that closes on Escape pressed without Shift, Control, Alt or Meta. Closing only hides
// it, so its owner can show the same window, with the same state, again.
class EscapeClosableWindow : public QWidget {
public:
    explicit EscapeClosableWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orv
