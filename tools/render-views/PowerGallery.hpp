#pragma once

#include "KitGallery.hpp"

#include "Power/MachinePowerNeedsProviding.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "Support/ManualMainQueue.hpp"

#include <QTemporaryDir>

#include <filesystem>
#include <optional>

namespace orv {

class SettingsPageRegistry;

// Sample power-supply trees for the Power page: a charging laptop on a 65 W adapter, a laptop low on
// battery and a desktop. The page's monitor reads them once as the page is shown.
class PowerSamples {
public:
    PowerSamples();

    const PowerSupplyTree& charging() const { return charging_; }
    const PowerSupplyTree& lowBattery() const { return lowBattery_; }
    const PowerSupplyTree& desktop() const { return desktop_; }
    MainQueue& queue() { return queue_; }
    const MachinePowerNeedsProviding& hardware() const { return hardware_; }

private:
    class Needs final : public MachinePowerNeedsProviding {
    public:
        std::optional<int> minimumAdapterWatts() const override { return 67; }
        std::optional<int> fastChargeWatts() const override { return 96; }
    };

    QTemporaryDir folder_;
    PowerSupplyTree charging_;
    PowerSupplyTree lowBattery_;
    PowerSupplyTree desktop_;
    ManualMainQueue queue_;
    Needs hardware_;
};

// The Power page over the charging sample, as the settings window shows it.
void registerPowerPage(SettingsPageRegistry& pages, PowerSamples& samples);

// The laptop charge drawing at low, middle and full charge, charging or not, with the bolt at both ends of
// its breathing, and the Power page over each sample. `texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> powerGallery(const LocalizedBundle& texts, PowerSamples& samples);

}  // namespace orv
