#include "PowerGallery.hpp"

#include "Power/PowerTexts.hpp"
#include "UI/Power/LaptopChargeView.hpp"
#include "UI/Power/PowerPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QLocale>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace orv {
namespace {

using SupplyFiles = std::map<std::string, std::map<std::string, std::string>>;

std::filesystem::path writeTree(const std::filesystem::path& root, const SupplyFiles& supplies) {
    for (const auto& [supply, files] : supplies) {
        const std::filesystem::path folder = root / "class/power_supply" / supply;
        std::filesystem::create_directories(folder);
        for (const auto& [name, value] : files) {
            std::ofstream(folder / name) << value << "\n";
        }
    }
    return root;
}

std::filesystem::path sample(const QTemporaryDir& folder, const char* name, const SupplyFiles& supplies) {
    return writeTree(std::filesystem::path(folder.path().toStdString()) / name, supplies);
}

const SupplyFiles kCharging = {
    {"BAT0",
     {{"type", "Battery"},
      {"present", "1"},
      {"status", "Charging"},
      {"capacity", "45"},
      {"voltage_now", "12340000"},
      {"current_now", "1000000"},
      {"charge_now", "1972000"},
      {"charge_full", "4382000"},
      {"charge_full_design", "4800000"},
      {"cycle_count", "212"},
      {"temp", "312"},
      {"time_to_full_now", "4320"}}},
    {"ADP1", {{"type", "USB_PD"}, {"online", "1"}, {"voltage_max", "20000000"}, {"current_max", "3250000"}}},
};

const SupplyFiles kLowBattery = {
    {"BAT0",
     {{"type", "Battery"},
      {"present", "1"},
      {"status", "Discharging"},
      {"capacity", "18"},
      {"voltage_now", "11100000"},
      {"current_now", "-820000"},
      {"charge_full", "4382000"},
      {"time_to_empty_now", "2700"}}},
    {"ADP1", {{"type", "Mains"}, {"online", "0"}}},
};

const SupplyFiles kDesktop = {{"ADP1", {{"type", "Mains"}, {"online", "1"}}}};

}  // namespace

PowerSamples::PowerSamples()
    : charging_(sample(folder_, "charging", kCharging)),
      lowBattery_(sample(folder_, "low", kLowBattery)),
      desktop_(sample(folder_, "desktop", kDesktop)) {}

void registerPowerPage(SettingsPageRegistry& pages, PowerSamples& samples) {
    pages.registerPage(OVScreen::battery, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new BatteryScreenView(texts, std::make_unique<PowerMonitor>(samples.queue(), samples.charging()),
                                     samples.hardware());
    });
}

std::vector<GalleryEntry> powerGallery(const LocalizedBundle& texts, PowerSamples& samples) {
    // In the separator of the locale, as the Power page writes them.
    const std::string separator = QLocale().decimalPoint().toStdString();
    const auto watts = [&texts, &separator](double value) { return PowerTexts::wattsText(value, texts, separator); };
    const auto laptop = [&texts](LaptopCharge charge, double boltPhase) {
        return [&texts, charge, boltPhase] {
            auto* view = new LaptopChargeView(texts, charge);
            view->freeze(boltPhase);
            return static_cast<QWidget*>(view);
        };
    };
    const auto page = [&texts, &samples](const PowerSupplyTree& tree) {
        return [&texts, &samples, &tree] {
            return static_cast<QWidget*>(new BatteryScreenView(
                texts, std::make_unique<PowerMonitor>(samples.queue(), tree), samples.hardware()));
        };
    };
    const QSize size(520, 292);
    return {
        {"laptop-charging-dim", size, laptop({ChargeState::charging, 45, watts(12.3)}, 0.0)},
        {"laptop-charging-full", size, laptop({ChargeState::charging, 45, watts(12.3)}, 1.0)},
        {"laptop-charged", size, laptop({ChargeState::charged, 100, watts(0.4)}, 0.0)},
        {"laptop-on-ac", size, laptop({ChargeState::acIdle, 80, ""}, 0.0)},
        {"laptop-battery", size, laptop({ChargeState::discharging, 64, watts(8.7)}, 0.0)},
        {"laptop-battery-low", size, laptop({ChargeState::discharging, 18, watts(9.1)}, 0.0)},
        {"laptop-battery-empty", size, laptop({ChargeState::discharging, 4, ""}, 0.0)},
        {"laptop-unknown", size, laptop({ChargeState::unknown, 0, ""}, 0.0)},
        {"laptop-narrow", QSize(340, 292), laptop({ChargeState::charging, 7, watts(30.0)}, 1.0)},
        {"power-page-charging", QSize(640, 1060), page(samples.charging())},
        {"power-page-low-battery", QSize(640, 1000), page(samples.lowBattery())},
        {"power-page-desktop", QSize(640, 360), page(samples.desktop())},
        {"power-page-narrow", QSize(400, 1200), page(samples.charging())},
    };
}

}  // namespace orv
