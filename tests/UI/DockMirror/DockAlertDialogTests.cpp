#include "UI/DockMirror/DockAlertDialog.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Presses the button of that title in the alert once it is up, and keeps what the alert showed.
struct AlertAnswer {
    QString pressed{};
    QString text{};
    QString informativeText{};
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            informativeText = box->informativeText();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == pressed) {
                    button->click();
                }
            }
        });
    }
};

TEST(DockAlertDialog, OnlyTheFirstButtonConfirms) {
    ensureKitApplication();
    const DockAlert alert{"Empty the Trash?", "You can't undo this action.", "Empty Trash", "Cancel"};
    DockAlertDialog dialog;

    AlertAnswer confirmed{.pressed = "Empty Trash"};
    confirmed.arm();
    EXPECT_TRUE(dialog.confirm(alert));
    EXPECT_EQ(confirmed.text, "Empty the Trash?");
    EXPECT_EQ(confirmed.informativeText, "You can't undo this action.");
    EXPECT_EQ(confirmed.icon, QMessageBox::Warning);

    AlertAnswer cancelled{.pressed = "Cancel"};
    cancelled.arm();
    EXPECT_FALSE(dialog.confirm(alert));
}

}  // namespace
}  // namespace orv
