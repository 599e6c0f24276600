#pragma once

#include "Power/MachinePowerNeedsProviding.hpp"
#include "Power/PowerMonitor.hpp"
#include "Support/Signal.hpp"

#include <QWidget>

#include <memory>
#include <string>

class QVBoxLayout;

namespace orv {

class EmptyCard;
class LaptopChargeView;
class LocalizedBundle;
class OVBadge;

// The settings window's Power page: the charge badge, the laptop drawing, the estimates, the charger
// advice and the battery's readings, all redrawn from each reading its own monitor publishes. The monitor
// runs only while the page is on screen.
class BatteryScreenView : public QWidget {
public:
    BatteryScreenView(const LocalizedBundle& texts, std::unique_ptr<PowerMonitor> monitor,
                      const MachinePowerNeedsProviding& hardware, QWidget* parent = nullptr);
    ~BatteryScreenView() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showReading(const PowerSnapshot& snapshot);

    const LocalizedBundle& texts_;
    std::unique_ptr<PowerMonitor> monitor_;
    const MachinePowerNeedsProviding& hardware_;
    std::string decimalSeparator_;
    OVBadge* badge_;
    EmptyCard* noBattery_;
    QWidget* battery_;
    LaptopChargeView* laptop_;
    QVBoxLayout* readingsColumn_;
    QWidget* readings_ = nullptr;
    Subscription subscription_;
};

}  // namespace orv
