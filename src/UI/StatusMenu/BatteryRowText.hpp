#pragma once

#include "Power/PowerSnapshot.hpp"

#include <optional>
#include <string>

namespace orv {

class LocalizedBundle;

// The status menu's battery line, refreshed every second while the menu is open. It smooths the charging or
// discharging power across readings, so one object lives as long as the line does.
class BatteryRowText {
public:
    explicit BatteryRowText(const LocalizedBundle& texts) : texts_(texts) {}

    // "80% · 45 W / 96 W · 1:35", "100% · 96 W · Fully charged", "35% · 12 W · Calculating…"; a dash in place
    // of a charge that could not be read.
    std::string text(const PowerSnapshot& snapshot);

    // Smoothed: each reading moves the shown power 40% of the way to it. None without a reading.
    std::optional<std::string> smoothedPowerText(std::optional<double> watts);

private:
    std::string watts(int value) const;

    const LocalizedBundle& texts_;
    std::optional<double> smoothedWatts_;
};

}  // namespace orv
