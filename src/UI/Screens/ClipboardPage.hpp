#pragma once

#include "Support/Signal.hpp"
#include "UI/Screens/ApplicationPicker.hpp"
#include "UI/Screens/ClipboardPageRules.hpp"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace orv {

class ClipboardHistoryStore;
class LocalizedBundle;
class OVBadge;
class OVToggle;
class SelectControl;
class SettingsPageRegistry;
class SettingsStore;

// What the Clipboard page works with; all of it outlives the page.
struct ClipboardPageServices {
    SettingsStore& settings;
    ClipboardHistoryStore& history;
    // Asks the user for an installed application, modal over the page; none when cancelled.
    ApplicationChooser chooseApplication;
};

// The Clipboard page: switches the history on, sets how long and how many recent entries are kept, counts
// and clears what is stored, and lists the applications whose copies are never kept. It follows the settings
// and the history while it is shown.
class ClipboardHistoryScreenView : public QWidget {
public:
    ClipboardHistoryScreenView(const LocalizedBundle& texts, ClipboardPageServices services, QWidget* parent = nullptr);

private:
    QWidget* historyCard();
    QWidget* storedItemsCard();
    QWidget* excludedAppsCard();
    void chooseExcludedAppLater();
    void askToClearRecent();
    void askToClearAll();
    // Reads everything shown again; the cards of counts and applications are made anew.
    void refresh();
    void refreshStoredItems();
    // Settings observers are told before the new value is stored, and a card's own button may have asked.
    void refreshLater();

    const LocalizedBundle& texts_;
    ClipboardPageServices services_;
    ClipboardPageModel model_;
    OVBadge* badge_ = nullptr;
    OVToggle* enabled_ = nullptr;
    std::vector<SelectControl*> limits_;
    QVBoxLayout* storedItemsHolder_ = nullptr;
    QWidget* storedItems_ = nullptr;
    QVBoxLayout* excludedAppsHolder_ = nullptr;
    QWidget* excludedApps_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

void registerClipboardPage(SettingsPageRegistry& pages, ClipboardPageServices services);

}  // namespace orv
