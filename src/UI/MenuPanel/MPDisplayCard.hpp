#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Power/PowerSnapshot.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QLabel>
#include <QSlider>
#include <QWidget>

#include <functional>
#include <optional>

namespace orv {

class LocalizedBundle;

// A slider drawn in the panel's palette, its filled part in the tint.
class MPSlider : public QSlider {
public:
    MPSlider(const KitColor& tint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    KitColor tint_;
};

// The panel's block for one display: its name, a brightness slider that runs into the boost where the display
// allows one, a resolution slider (or the one resolution there is) and, when given a reading, the battery
// line. It draws the display record it was last given and reports the user's changes; its owner applies them.
class MPDisplayCard : public QWidget {
public:
    // The slider's scale: steps per unit of brightness.
    static constexpr int kBrightnessSteps = 1000;

    struct Actions {
        std::function<void(float)> onBrightness;
        // Once per finished drag of the resolution slider.
        std::function<void(int)> onMode;
    };

    MPDisplayCard(const DisplayBrightnessController::Display& display, const std::optional<PowerSnapshot>& battery,
                  Actions actions, const LocalizedBundle& texts, QWidget* parent = nullptr);

    // New values for the same display: the sliders follow unless the user is dragging them.
    void showDisplay(const DisplayBrightnessController::Display& display, const std::optional<PowerSnapshot>& battery);

    DisplayId displayID() const { return display_.id; }
    MPSlider* brightnessSlider() const { return brightness_; }
    // None with fewer than two modes.
    MPSlider* resolutionSlider() const { return resolution_; }
    QString brightnessText() const { return brightnessValue_->text(); }
    QString resolutionText() const;
    // Empty without a battery line.
    QString batteryText() const;

private:
    QWidget* controlRow(std::string_view symbol, QWidget* control, QLabel* value);
    void buildResolutionRow();
    void showBrightness();
    void showResolution();
    void chooseMode(int index);
    void showBattery(const std::optional<PowerSnapshot>& battery);

    DisplayBrightnessController::Display display_;
    Actions actions_;
    const LocalizedBundle& texts_;
    std::optional<double> pendingModeIndex_;
    bool updatingSliders_ = false;
    QLabel* name_ = nullptr;
    QLabel* headerIcon_ = nullptr;
    QWidget* brightnessRow_ = nullptr;
    MPSlider* brightness_ = nullptr;
    QLabel* brightnessValue_ = nullptr;
    QWidget* resolutionRow_ = nullptr;
    MPSlider* resolution_ = nullptr;
    QLabel* resolutionValue_ = nullptr;
    QWidget* batteryRow_ = nullptr;
    QLabel* batterySymbol_ = nullptr;
    QLabel* batteryLine_ = nullptr;
};

}  // namespace orv
