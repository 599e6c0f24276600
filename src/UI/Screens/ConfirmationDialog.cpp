#include "UI/Screens/ConfirmationDialog.hpp"

#include "UI/Kit/KitStyle.hpp"

#include <QMessageBox>
#include <QPushButton>

namespace orv {

QMessageBox* askToConfirm(QWidget* parent, const LocalizedBundle& texts, const std::string& title,
                          const std::string& message, const std::string& destructiveTitle,
                          std::function<void()> confirmed) {
    auto* dialog = new QMessageBox(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIcon(QMessageBox::Warning);
    dialog->setWindowTitle(kitText(texts, title));
    dialog->setText(kitText(texts, title));
    dialog->setInformativeText(kitText(texts, message));
    QPushButton* destructive = dialog->addButton(kitText(texts, destructiveTitle), QMessageBox::DestructiveRole);
    dialog->setDefaultButton(dialog->addButton(kitText(texts, "Cancel"), QMessageBox::RejectRole));
    QObject::connect(destructive, &QPushButton::clicked, dialog, [confirmed = std::move(confirmed)] { confirmed(); });
    dialog->open();
    return dialog;
}

}  // namespace orv
