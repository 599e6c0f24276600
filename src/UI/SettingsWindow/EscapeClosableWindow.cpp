#include "UI/SettingsWindow/EscapeClosableWindow.hpp"

#include "UI/SettingsWindow/EscapeClosableKey.hpp"

#include <QKeyEvent>

namespace orv {

EscapeClosableWindow::EscapeClosableWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void EscapeClosableWindow::keyPressEvent(QKeyEvent* event) {
    if (closesEscapeClosableWindow(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orv
