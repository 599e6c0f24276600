#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace orv {

// Qt hands a window's frames to the X server in pixels the two share, and before it draws over pixels of a frame
// handed over it waits for the server to have read them: a round trip, on a busy machine a wait for the server's
// turn on the processor. Settled a moment after each frame, while the user is between keys, that wait is over
// before the next key's frame starts. Lives as long as the window it watches.
class FrameSettler final : public QObject {
public:
    explicit FrameSettler(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    QWidget& window_;
    QTimer settling_;
};

}  // namespace orv
