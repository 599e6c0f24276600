#include "UI/SettingsWindow/EscapeClosablePanel.hpp"

#include "UI/SettingsWindow/EscapeClosableKey.hpp"

#include <QKeyEvent>

namespace orv {

EscapeClosablePanel::EscapeClosablePanel(Qt::WindowFlags flags, QWidget* parent) : QWidget(parent, flags) {}

void EscapeClosablePanel::keyPressEvent(QKeyEvent* event) {
    if (closesEscapeClosableWindow(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orv
