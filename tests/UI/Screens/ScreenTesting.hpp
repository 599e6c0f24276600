#pragma once

#include "UI/Kit/OVRows.hpp"

#include <QWidget>

#include <string>
#include <vector>

class QMessageBox;

namespace orv {

// The pages' widgets declare no meta-object of their own, so they are told apart by their C++ type.
template <class Widget>
std::vector<Widget*> shown(const QWidget& page) {
    std::vector<Widget*> widgets;
    for (QWidget* child : page.findChildren<QWidget*>()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget != nullptr && widget->isVisibleTo(&page)) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

// The shown widgets of the type whose accessible name is this, in page order.
template <class Widget>
std::vector<Widget*> named(const QWidget& page, const std::string& name) {
    std::vector<Widget*> found;
    for (Widget* widget : shown<Widget>(page)) {
        if (widget->accessibleName().toStdString() == name) {
            found.push_back(widget);
        }
    }
    return found;
}

// Every label text shown on the page, as it reads on screen.
std::vector<std::string> shownTexts(const QWidget& page);
bool showsText(const QWidget& page, const std::string& text);

// The shown settings row with this label, or null.
OVSettingsRow* rowLabelled(const QWidget& page, const std::string& label);

// The first widget of the type inside the row labelled so, or null.
template <class Widget>
Widget* controlOfRow(const QWidget& page, const std::string& label) {
    OVSettingsRow* row = rowLabelled(page, label);
    if (row == nullptr) {
        return nullptr;
    }
    const std::vector<Widget*> controls = shown<Widget>(*row);
    return controls.empty() ? nullptr : controls.front();
}

// Runs the event loop until the page has redrawn what the last action changed.
void settle();
void click(QWidget* widget);
// The confirmation dialog the page has open, or null.
QMessageBox* openConfirmation(const QWidget& page);
// Clicks the dialog's button with this text.
void answer(QMessageBox* dialog, const std::string& button);

}  // namespace orv
