#pragma once

#include "Settings/Hotkey.hpp"
#include "UI/Kit/Binding.hpp"

#include <QWidget>

#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace orv {

class LocalizedBundle;

// A shortcut row's chord as key caps, recorded anew from the keyboard after a click, and a button that puts
// the default back. Its only output is the binding; a chord equal to another row's is written all the same.
class HotkeyEditor : public QWidget {
public:
    HotkeyEditor(const LocalizedBundle& texts, Binding<Hotkey> hotkey, Hotkey defaultHotkey, QWidget* parent = nullptr);

    // The chord's key caps and whether its registration failed, after the page read them again.
    void showChord(const std::vector<std::string>& keys, bool hasRegistrationIssue);

    bool isRecording() const { return isRecording_; }
    QWidget* recordButton() const { return recordButton_; }
    QWidget* resetButton() const { return resetButton_; }

protected:
    // Takes Tab and Backtab as chords while recording instead of moving the focus.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setRecording(bool recording);
    void showState();

    const LocalizedBundle& texts_;
    Binding<Hotkey> hotkey_;
    Hotkey defaultHotkey_;
    std::vector<std::string> keys_;
    bool hasRegistrationIssue_ = false;
    bool isRecording_ = false;
    QWidget* recordButton_;
    QHBoxLayout* recordContent_;
    QWidget* caps_ = nullptr;
    QLabel* pencil_;
    QWidget* resetButton_;
};

}  // namespace orv
