#pragma once

#include <functional>
#include <string>

class QMessageBox;
class QWidget;

namespace orv {

class LocalizedBundle;

// Asks before everything of a kind is removed: the title always shows, under it the message, then the
// destructive button and "Cancel". Only the destructive button calls `confirmed`. The dialog is modal to
// the parent's window, does not block, and deletes itself when closed.
QMessageBox* askToConfirm(QWidget* parent, const LocalizedBundle& texts, const std::string& title,
                          const std::string& message, const std::string& destructiveTitle,
                          std::function<void()> confirmed);

}  // namespace orv
