#include "UI/DockMirror/DockAlertDialog.hpp"

#include <QMessageBox>
#include <QPushButton>

namespace orv {

bool DockAlertDialog::confirm(const DockAlert& alert) {
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QString::fromStdString(alert.message));
    box.setInformativeText(QString::fromStdString(alert.informativeText));
    QPushButton* confirmButton = box.addButton(QString::fromStdString(alert.confirmButton), QMessageBox::AcceptRole);
    box.addButton(QString::fromStdString(alert.cancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(confirmButton);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
    return box.clickedButton() == confirmButton;
}

}  // namespace orv
