#pragma once

#include "Power/PowerSnapshot.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// A battery's status as the kernel names it. Its own "Unknown" and a missing status say nothing either way;
// any other text is `unrecognized`, and then the program does not claim a state.
enum class BatteryStatus { unreported, charging, discharging, notCharging, full, unrecognized };

BatteryStatus batteryStatus(const std::optional<std::string>& text);

// One battery's figures in the kernel's own units: charge in µAh, energy in µWh, current in µA, power in µW,
// voltage in µV, times in seconds and temperature in tenths of a degree. Absent when the battery gave none.
struct BatteryFigures {
    // The battery's own percentage as it gave it; only 0 to 100 counts as one.
    std::optional<std::int64_t> capacityPercent{};
    std::optional<double> chargeNow{};
    std::optional<double> chargeFull{};
    std::optional<double> chargeFullDesign{};
    std::optional<double> energyNow{};
    std::optional<double> energyFull{};
    std::optional<double> energyFullDesign{};
    // Signed as the driver reports them.
    std::optional<double> currentNow{};
    std::optional<double> powerNow{};
    std::optional<double> voltageNow{};
    std::optional<std::int64_t> timeToFullSeconds{};
    std::optional<std::int64_t> timeToEmptySeconds{};
    std::optional<double> cycleCount{};
    std::optional<double> temperatureTenths{};

    bool operator==(const BatteryFigures&) const = default;

    // The current, or else the power over the voltage.
    std::optional<double> current() const;
    // The current times the voltage, or else the power as given.
    std::optional<double> power() const;
};

// The machine's batteries as one. Charge, energy, current and power add up, so each is the sum when every
// battery gives it; a percentage, a voltage, a driver's time, cycles and temperature do not, so they are kept
// only for a single battery.
BatteryFigures combinedBatteries(const std::vector<BatteryFigures>& batteries);

// 0 to 100: the battery's own percentage, else its charge (or energy) against the full one, an overfull battery
// counting as full.
std::optional<std::int64_t> chargePercent(const BatteryFigures& battery);

struct PowerSourceState {
    bool isExternalConnected = false;
    ChargeState state = ChargeState::unknown;

    bool operator==(const PowerSourceState&) const = default;
};

// Whether the machine runs on external power and what its batteries do together. `adapterListed`: the machine
// publishes an adapter at all, online or not.
PowerSourceState powerSourceState(const std::vector<BatteryStatus>& batteries, bool adapterOnline, bool adapterListed);

}  // namespace orv
