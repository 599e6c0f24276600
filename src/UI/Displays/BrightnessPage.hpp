#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Displays/DisplayVisualModesController.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/Signal.hpp"
#include "UI/Displays/BrightnessRules.hpp"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace orv {

class BrightnessDisplayRow;
class LocalizedBundle;
class OVToggle;

// The settings window's Brightness page: every display's brightness, warm tone and inversion, the switch
// that allows the boost above 100 % and the grayscale switch. It owns its display list, made with the page.
// On a system without a grayscale mode the grayscale switch is left out.
class BrightnessScreenView : public QWidget {
public:
    BrightnessScreenView(const LocalizedBundle& texts, std::unique_ptr<DisplayBrightnessController> controller,
                         DisplayVisualModesController& visualModes, SettingsStore& settings, bool hasGrayscaleMode,
                         QWidget* parent = nullptr);
    ~BrightnessScreenView() override;

    DisplayBrightnessController& controller() { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState();
    QWidget* listContent(const std::vector<DisplayBrightnessController::Display>& displays);
    void refreshVisualModes();
    void checkBoostSetting();

    const LocalizedBundle& texts_;
    std::unique_ptr<DisplayBrightnessController> controller_;
    DisplayVisualModesController& visualModes_;
    SettingsStore& settings_;
    const bool hasGrayscaleMode_;
    bool boostEnabled_;
    QVBoxLayout* contentColumn_;
    QWidget* content_ = nullptr;
    std::optional<BrightnessRules::PageState> shownState_;
    std::vector<BrightnessDisplayRow*> rows_;
    QWidget* boostSection_ = nullptr;
    OVToggle* boostToggle_ = nullptr;
    OVToggle* grayscaleToggle_ = nullptr;
    // What the grayscale row was built for; it is built anew when that changes.
    bool grayscaleShownAvailable_ = false;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
