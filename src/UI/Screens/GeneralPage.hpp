#pragma once

#include "Support/Signal.hpp"

#include <QWidget>

#include <filesystem>
#include <functional>

class QVBoxLayout;

namespace orv {

class LearnedCorrectionsStore;
class LocalizedBundle;
class OVBadge;
class OVButton;
class OVToggle;
class SegmentedControl;
class SettingsPageRegistry;
class SettingsStore;
class SoftwareUpdates;
class Workspace;

// What the General page works with; all of it outlives the page.
struct GeneralPageServices {
    SettingsStore& settings;
    LearnedCorrectionsStore& learnedCorrections;
    // True while the keyboard event tap is installed.
    Observable<bool>& isMonitorRunning;
    SoftwareUpdates& updates;
    Workspace& workspace;
    // The file holding the settings, shown and revealed in the file manager.
    std::filesystem::path settingsFile;
    // The central controller's reset of every setting and stored list, which re-applies the event tap and
    // the hotkeys afterwards.
    std::function<void()> resetAllSettings;
};

// The General page: whether correction runs, automatic correction and its sensitivity, learning, notices,
// the detector experiments, software updates and the data kept on this computer. It stores nothing itself.
class GeneralScreenView : public QWidget {
public:
    GeneralScreenView(const LocalizedBundle& texts, GeneralPageServices services, QWidget* parent = nullptr);

private:
    QWidget* serviceCard();
    QWidget* notificationsCard();
    QWidget* labCard();
    QWidget* updatesCard();
    QWidget* dataCard();
    QWidget* learnedPairsRow();
    OVToggle* toggle(bool (SettingsStore::*get)() const, void (SettingsStore::*set)(bool));
    // Reads every shown value again; settings observers are called before the new value is stored.
    void refresh();
    void refreshLater();

    const LocalizedBundle& texts_;
    GeneralPageServices services_;
    OVBadge* badge_ = nullptr;
    std::vector<OVToggle*> toggles_;
    SegmentedControl* sensitivity_ = nullptr;
    QWidget* learnFromHotkeyRow_ = nullptr;
    OVButton* checkNow_ = nullptr;
    QVBoxLayout* learnedPairsHolder_ = nullptr;
    QWidget* learnedPairs_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

void registerGeneralPage(SettingsPageRegistry& pages, GeneralPageServices services);

}  // namespace orv
