#pragma once

#include "Support/Signal.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace orv {

class HotkeyShortcutRow;
class LocalizedBundle;
class OVBadge;
class SelectControl;
class SettingsPageRegistry;
class SettingsStore;

// What the Hotkeys page works with; both outlive the page.
struct HotkeysPageServices {
    SettingsStore& settings;
    // What the hotkey coordinator last reported, as the central controller publishes it.
    Observable<HotkeysScreenContent::RegistrationErrors>& registrationErrors;
};

// The Hotkeys page: the tap key and its gestures, the six shortcuts in two groups that start closed, and
// the shortcuts that failed to register. It writes settings only; registering is the coordinator's.
class HotkeysScreenView : public QWidget {
public:
    HotkeysScreenView(const LocalizedBundle& texts, HotkeysPageServices services, QWidget* parent = nullptr);

    // Both shortcut groups open or closed, as a click on each would leave them.
    void setGroupsOpen(bool open);

    // Rows in catalogue order, global ones first.
    const std::vector<HotkeyShortcutRow*>& rows() const { return rows_; }

private:
    QWidget* shortcutGroup(const std::string& title, const std::string& subtitle,
                           const std::vector<HotkeysScreenContent::Shortcut>& shortcuts);
    std::vector<HotkeysScreenContent::Shortcut> shortcuts() const;
    void refresh();
    void refreshLater();
    // Replaces what the holder shows by the widget (none for nothing).
    static void replace(QVBoxLayout* holder, QWidget* widget);

    const LocalizedBundle& texts_;
    HotkeysPageServices services_;
    OVBadge* badge_;
    SelectControl* trigger_ = nullptr;
    QVBoxLayout* panel_;
    QVBoxLayout* tip_;
    QVBoxLayout* failures_;
    std::vector<HotkeyShortcutRow*> rows_;
    std::vector<std::function<void(bool)>> groupOpeners_;
    std::vector<Subscription> subscriptions_;
};

void registerHotkeysPage(SettingsPageRegistry& pages, HotkeysPageServices services);

}  // namespace orv
