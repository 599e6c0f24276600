#pragma once

#include "Support/Signal.hpp"
#include "UI/DockMirror/DockMirrorPageRules.hpp"

#include <QWidget>

#include <string>
#include <vector>

class QVBoxLayout;

namespace orv {

class LocalizedBundle;
class OVSettingsRow;
class OVSlider;
class OVToggle;
class SelectControl;
class SettingsPageRegistry;

// The settings window's Dock page: turns the Dock copies on and off and sets where they go, how they look and
// what they show, and sums up which displays they cover. It writes only the Dock mirror settings and follows
// them, and the connected screens, while it is shown.
class DockMirrorScreenView : public QWidget {
public:
    DockMirrorScreenView(const LocalizedBundle& texts, DockMirrorPageServices services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* mirrorCard();
    QWidget* positionCard();
    QWidget* appearanceCard();
    QWidget* contentsCard();
    QWidget* statusSection();
    OVToggle* toggle(Binding<bool> isOn);
    // A select whose labels are shown as given, bound to a text setting as stored.
    SelectControl* verbatimSelect(std::vector<OVOption<std::string>> options, Binding<std::string> value);
    OVSlider* slider(Binding<double> value, double lower, double upper, double step, std::string suffix);

    // Settings observers are told before the new value is stored.
    void settingsChangedLater();
    void showSettings();
    // The display options follow the screens, so their select is made anew.
    void showDisplays();
    void showStatus();

    const LocalizedBundle& texts_;
    DockMirrorPageServices services_;
    DockMirrorPageModel model_;
    std::vector<OVToggle*> toggles_;
    std::vector<SelectControl*> selects_;
    std::vector<OVSlider*> sliders_;
    OVSettingsRow* iconSizeRow_ = nullptr;
    QVBoxLayout* displaySelectHolder_ = nullptr;
    SelectControl* displaySelect_ = nullptr;
    QVBoxLayout* statusHolder_ = nullptr;
    QWidget* status_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

void registerDockMirrorPage(SettingsPageRegistry& pages, DockMirrorPageServices services);

}  // namespace orv
