#include "UI/SettingsWindow/EscapeClosableWindow.hpp"

#include <QKeyEvent>

namespace orv {

EscapeClosableWindow::EscapeClosableWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void EscapeClosableWindow::keyPressEvent(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers blocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Escape && (event->modifiers() & blocking) == 0) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orv
