#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Other code tests the state by sets of cases (charging or charged; acIdle or discharging), never by number.
enum class ChargeState { charging, charged, acIdle, discharging, unknown };

// One physical charging-capable port.
struct BatteryPort {
    enum class Kind { usbC, magsafe };
    enum class Side { left, right };

    // The port's description, whole; the text after its first at sign is the port number.
    std::string id{};
    Kind kind = Kind::usbC;
    std::int64_t index = 0;
    Side side = Side::left;
    bool isConnected = false;
    // This port feeds the machine.
    bool isCharging = false;

    bool operator==(const BatteryPort&) const = default;
};

// One complete reading of the battery, the adapter and the ports. A plain value: copied and compared freely.
struct PowerSnapshot {
    bool isBatteryPresent = false;
    // Charge in percent, 0 to 100; absent when the battery gave no figure that makes one.
    std::optional<std::int64_t> percentage{};
    ChargeState state = ChargeState::unknown;
    bool isExternalConnected = false;
    std::vector<BatteryPort> ports{};
    // Battery power, absolute, at most 200 W.
    std::optional<double> powerWatts{};
    std::optional<int> timeToFullMinutes{};
    std::optional<int> timeToEmptyMinutes{};
    // The system is still working out its time estimate and none could be derived.
    bool isEstimateSettling = false;
    std::optional<double> voltageVolts{};
    // Signed as the battery reports it.
    std::optional<int> amperageMilliAmps{};
    // The adapter's rated watts, only when at least 1.
    std::optional<int> adapterWatts{};
    std::optional<int> cycleCount{};
    std::optional<double> temperatureCelsius{};
    std::optional<int> currentCapacityMAh{};
    std::optional<int> maxCapacityMAh{};
    std::optional<int> designCapacityMAh{};
    // Batteries that count energy rather than charge: their capacities in the watt-hours they report, never
    // turned into mAh at a voltage they were not measured at.
    std::optional<double> currentEnergyWattHours{};
    std::optional<double> maxEnergyWattHours{};
    std::optional<double> designEnergyWattHours{};

    bool operator==(const PowerSnapshot&) const = default;

    // Full-charge capacity against design capacity, in percent, in mAh or else in watt-hours; absent without a
    // full and a design figure in the same unit or with no design capacity.
    std::optional<int> healthPercent() const;

    // The starting value of every reading and of a new monitor.
    static PowerSnapshot empty() { return {}; }
};

}  // namespace orv
