#include "UI/SettingsWindow/EscapeClosableKey.hpp"

#include <QKeyEvent>
#include <QKeySequence>

namespace orv {

bool closesEscapeClosableWindow(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers blocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event.key() == Qt::Key_Escape && (event.modifiers() & blocking) == 0) {
        return true;
    }
    return event.matches(QKeySequence::Cancel);
}

}  // namespace orv
