#pragma once

#include "UI/StatusMenu/BatteryRowText.hpp"
#include "UI/StatusMenu/DisplayRows.hpp"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

namespace orv {

class MenuKnobSlider;

// One display's row at the top of the status menu: its name, a brightness slider with its percentage, a
// resolution slider (or the resolution alone) and, on the Mac's own display, the battery line. Brightness
// follows the slider while it moves; a resolution applies when the knob is let go.
class DisplayRowView final : public QWidget {
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 71;
    static constexpr int kHeightWithBattery = 93;
    static constexpr int kBatteryRefreshMilliseconds = 1000;

    struct Services {
        StatusMenuDisplays& displays;
        const LocalizedBundle& texts;
        // Seconds; the brightness engine times its hold at 100% with it.
        std::function<double()> now;
        // A fresh power reading for the battery line.
        std::function<PowerSnapshot()> readPower;
    };

    DisplayRowView(const DisplayRow& row, Services services, QWidget* parent = nullptr);

    // The battery line stops refreshing when the menu closes.
    void stopRefreshing() { batteryTimer_.stop(); }

    MenuKnobSlider* brightnessSlider() const { return brightnessSlider_; }
    MenuKnobSlider* resolutionSlider() const { return resolutionSlider_; }
    QString brightnessText() const;
    QString resolutionText() const;
    QString batteryText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kBrightnessSteps = 1000;

    void brightnessMoved(int position);
    void resolutionMoved(int position);
    void resolutionReleased();
    void updateBattery(const PowerSnapshot& snapshot);
    // Places every element for this width, as drawn for 280 points, the wide ones widened.
    void layOut();

    DisplayRow row_;
    Services services_;
    BatteryRowText batteryText_;
    QLabel* nameIcon_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* brightnessIcon_ = nullptr;
    MenuKnobSlider* brightnessSlider_ = nullptr;
    QLabel* brightnessLabel_ = nullptr;
    QLabel* resolutionIcon_ = nullptr;
    MenuKnobSlider* resolutionSlider_ = nullptr;
    QLabel* resolutionLabel_ = nullptr;
    QLabel* batteryIcon_ = nullptr;
    QLabel* batteryLabel_ = nullptr;
    QTimer batteryTimer_;
};

}  // namespace orv
