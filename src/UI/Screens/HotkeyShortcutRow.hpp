#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"

#include <QWidget>

class QVBoxLayout;

namespace orv {

class HotkeyEditor;
class LocalizedBundle;

// One shortcut: its title and detail, the warning when its chord failed to register, and its editor.
class HotkeyShortcutRow : public QWidget {
public:
    HotkeyShortcutRow(const LocalizedBundle& texts, const HotkeysScreenContent::Shortcut& shortcut,
                      Binding<Hotkey> hotkey, QWidget* parent = nullptr);

    // The row read again: its chord's caps and its registration issue. A recording in progress goes on.
    void showShortcut(const HotkeysScreenContent::Shortcut& shortcut);

    HotkeyEditor* editor() const { return editor_; }
    // The inline warning, or null while the chord is registered.
    QWidget* issue() const { return issue_; }

private:
    const LocalizedBundle& texts_;
    QVBoxLayout* text_;
    QWidget* issue_ = nullptr;
    HotkeyEditor* editor_;
};

}  // namespace orv
