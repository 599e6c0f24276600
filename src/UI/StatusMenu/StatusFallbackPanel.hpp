#pragma once

#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <functional>

namespace orv {

// A small frameless button standing in for the status item on one screen's top bar, drawn like it: the
// program's symbol on an opaque face, and a capsule behind it while its popover or menu is open.
class StatusFallbackPanel final : public QWidget {
public:
    // A press on the panel with the mouse button, its modifiers and its event time in seconds.
    using PressHandler = std::function<void(StatusFallbackPanel&, Qt::MouseButton, Qt::KeyboardModifiers, double)>;

    StatusFallbackPanel(DisplayID display, QIcon image, PressHandler pressed);

    DisplayID display() const { return display_; }
    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    void setHighlightFillColor(const QColor& color);
    bool showsMenuBarHighlight() const { return showsHighlight_; }
    void setShowsMenuBarHighlight(bool shows);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DisplayID display_;
    QIcon image_;
    PressHandler pressed_;
    QColor tint_;
    QColor highlight_{Qt::transparent};
    bool showsHighlight_ = false;
};

}  // namespace orv
