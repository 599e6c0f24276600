#include "ScreenTesting.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {

std::vector<std::string> shownTexts(const QWidget& page) {
    std::vector<std::string> texts;
    for (const QLabel* label : shown<QLabel>(page)) {
        texts.push_back(label->text().toStdString());
    }
    return texts;
}

bool showsText(const QWidget& page, const std::string& text) {
    for (const std::string& shownText : shownTexts(page)) {
        if (shownText == text) {
            return true;
        }
    }
    return false;
}

OVSettingsRow* rowLabelled(const QWidget& page, const std::string& label) {
    for (OVSettingsRow* row : shown<OVSettingsRow>(page)) {
        const QList<QLabel*> labels = row->findChildren<QLabel*>();
        if (!labels.isEmpty() && labels.front()->text().toStdString() == label) {
            return row;
        }
    }
    return nullptr;
}

void settle() {
    // A settings change redraws on the next turn, and widgets it adds show on the turn after.
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::processEvents();
    }
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

QMessageBox* openConfirmation(const QWidget& page) {
    for (QMessageBox* dialog : page.findChildren<QMessageBox*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

void answer(QMessageBox* dialog, const std::string& button) {
    for (QAbstractButton* choice : dialog->buttons()) {
        if (choice->text().toStdString() == button) {
            choice->click();
            settle();
            return;
        }
    }
    ADD_FAILURE() << "no button " << button;
}

}  // namespace orv
