#include "UI/Screens/ApplicationPicker.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Screens/InstalledApplications.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

std::optional<std::string> chooseInstalledApplication(QWidget* parent, const InstalledApplications& applications,
                                                      const LocalizedBundle& texts) {
    QDialog dialog(parent);
    dialog.setWindowTitle(kitText(texts, "Choose an app"));
    auto* list = new QListWidget;
    for (const InstalledApplication& application : applications.applications()) {
        auto* item = new QListWidgetItem(QIcon::fromTheme(QString::fromStdString(application.icon)),
                                         QString::fromStdString(application.name));
        item->setData(Qt::UserRole, QString::fromStdString(application.identifier));
        item->setToolTip(QString::fromStdString(application.identifier));
        list->addItem(item);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(kitText(texts, "Choose"));
    buttons->button(QDialogButtonBox::Cancel)->setText(kitText(texts, "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(420, 480);
    if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) {
        return std::nullopt;
    }
    return list->currentItem()->data(Qt::UserRole).toString().toStdString();
}

ApplicationChooser applicationChooser(const InstalledApplications& applications) {
    return [&applications](QWidget* parent, const LocalizedBundle& texts) {
        return chooseInstalledApplication(parent, applications, texts);
    };
}

}  // namespace orv
