#pragma once

#include <QWidget>

namespace orv {

// A floating panel that closes on the same keys as EscapeClosableWindow: a tool window unless its owner
// asks for another kind (one that is never activated, frameless, ...).
class EscapeClosablePanel : public QWidget {
public:
    explicit EscapeClosablePanel(Qt::WindowFlags flags = Qt::Tool, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orv
