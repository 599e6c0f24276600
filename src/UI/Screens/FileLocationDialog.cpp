#include "UI/Screens/FileLocationDialog.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <QMessageBox>

namespace orv {

QMessageBox* tellWhereFileIs(const LocalizedBundle& texts, const std::filesystem::path& file) {
    auto* dialog = new QMessageBox;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIcon(QMessageBox::Information);
    dialog->setWindowTitle(kitText(texts, "Reveal in Finder"));
    dialog->setText(kitText(texts, "No file manager could show the file."));
    dialog->setInformativeText(
        QString::fromStdString(formatText(kitText(texts, "You can find it at %@").toStdString(), {file.string()})));
    dialog->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dialog->setStandardButtons(QMessageBox::Ok);
    dialog->open();
    return dialog;
}

}  // namespace orv
