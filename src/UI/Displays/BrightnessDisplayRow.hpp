#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Displays/DisplayVisualModesController.hpp"

#include <QWidget>

class QLabel;

namespace orv {

class BrightnessSlider;
class LocalizedBundle;
class OVToggle;

// One display on the Brightness page: its name and kind, the brightness slider with the level, notes on
// what the display cannot do, and its warm tone and inversion. Updated in place from each published list,
// so a slider being dragged stays the same widget.
class BrightnessDisplayRow : public QWidget {
public:
    BrightnessDisplayRow(const LocalizedBundle& texts, DisplayBrightnessController& controller,
                         DisplayVisualModesController& visualModes, const DisplayBrightnessController::Display& display,
                         QWidget* parent = nullptr);

    DisplayId displayId() const { return display_.id; }
    void setDisplay(const DisplayBrightnessController::Display& display);
    // Draws the warm tone and inversion again from the visual modes.
    void refreshVisualMode();

private:
    DisplayVisualModeSettings visualMode() const;
    void showDisplay();

    const LocalizedBundle& texts_;
    DisplayBrightnessController& controller_;
    DisplayVisualModesController& visualModes_;
    DisplayBrightnessController::Display display_;
    QLabel* percent_;
    BrightnessSlider* slider_;
    QLabel* stateNote_;
    QLabel* boostWarning_;
    QLabel* headroomHint_;
    OVToggle* warmToggle_;
    QWidget* warmthLine_;
    BrightnessSlider* warmthSlider_;
    QLabel* warmthPercent_;
    OVToggle* invertToggle_;
};

}  // namespace orv
