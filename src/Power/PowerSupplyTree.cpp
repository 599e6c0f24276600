#include "Power/PowerSupplyTree.hpp"

#include "Power/BatteryFigures.hpp"
#include "Power/PowerEstimates.hpp"
#include "Power/PowerPorts.hpp"
#include "Power/SysfsValues.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace orv {
namespace fs = std::filesystem;

namespace {

// Battery power above this is a misreading, not a laptop.
constexpr double kLargestBatteryWatts = 200;

std::optional<double> number(const fs::path& file) {
    const std::optional<std::int64_t> value = SysfsValues::integer(file);
    return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

// The folder's entries in name order, so that a reading never depends on the directory's order.
std::vector<fs::path> sortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The machine's own battery: present, and not a device's such as a wireless mouse's.
bool isSystemBattery(const fs::path& supply) {
    return SysfsValues::text(supply / "type") == "Battery" && SysfsValues::text(supply / "scope") != "Device" &&
           SysfsValues::integer(supply / "present") != 0;
}

bool isAdapter(const fs::path& supply) {
    const std::optional<std::string> type = SysfsValues::text(supply / "type");
    return type && (*type == "Mains" || type->starts_with("USB"));
}

bool isOnlineAdapter(const fs::path& supply) {
    const std::optional<std::int64_t> online = SysfsValues::integer(supply / "online");
    return isAdapter(supply) && online && *online > 0;
}

std::vector<fs::path> systemBatteries(const std::vector<fs::path>& supplies) {
    std::vector<fs::path> batteries;
    std::copy_if(supplies.begin(), supplies.end(), std::back_inserter(batteries), isSystemBattery);
    return batteries;
}

BatteryFigures figuresOf(const fs::path& battery) {
    return {.capacityPercent = SysfsValues::integer(battery / "capacity"),
            .chargeNow = number(battery / "charge_now"),
            .chargeFull = number(battery / "charge_full"),
            .chargeFullDesign = number(battery / "charge_full_design"),
            .energyNow = number(battery / "energy_now"),
            .energyFull = number(battery / "energy_full"),
            .energyFullDesign = number(battery / "energy_full_design"),
            .currentNow = number(battery / "current_now"),
            .powerNow = number(battery / "power_now"),
            .voltageNow = number(battery / "voltage_now"),
            .timeToFullSeconds = SysfsValues::integer(battery / "time_to_full_now"),
            .timeToEmptySeconds = SysfsValues::integer(battery / "time_to_empty_now"),
            .cycleCount = number(battery / "cycle_count"),
            .temperatureTenths = number(battery / "temp")};
}

BatteryFigures combinedFiguresOf(const std::vector<fs::path>& batteries) {
    std::vector<BatteryFigures> figures;
    std::transform(batteries.begin(), batteries.end(), std::back_inserter(figures), figuresOf);
    return combinedBatteries(figures);
}

std::optional<double> scaled(std::optional<double> value, double divisor) {
    return value ? std::optional(*value / divisor) : std::nullopt;
}

std::optional<int> adapterWattsOf(const std::vector<fs::path>& supplies) {
    for (const fs::path& supply : supplies) {
        if (!isOnlineAdapter(supply)) {
            continue;
        }
        const std::optional<double> microVolts = number(supply / "voltage_max");
        const std::optional<double> microAmps = number(supply / "current_max");
        if (!microVolts || !microAmps || *microVolts < 0 || *microAmps < 0) {
            continue;
        }
        const std::optional<int> watts = SysfsValues::scaledToInt(*microVolts * *microAmps, 1e12);
        if (watts && *watts >= 1) {
            return watts;
        }
    }
    return std::nullopt;
}

// "port0" names the first port; partners, cables and plugs have longer names.
std::optional<int> portNumber(const std::string& name) {
    if (!name.starts_with("port") || name.size() == 4) {
        return std::nullopt;
    }
    int value = 0;
    const char* begin = name.data() + 4;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || *begin == '-' || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The role in brackets of a role file such as "source [sink]".
std::optional<std::string> selectedRole(const fs::path& file) {
    const std::optional<std::string> roles = SysfsValues::text(file);
    if (!roles) {
        return std::nullopt;
    }
    const std::size_t open = roles->find('[');
    const std::size_t close = roles->find(']', open);
    if (open == std::string::npos || close == std::string::npos) {
        return std::nullopt;
    }
    return roles->substr(open + 1, close - open - 1);
}

}  // namespace

PowerSupplyTree::PowerSupplyTree(fs::path root)
    : powerSupplies_(root / "class/power_supply"), typec_(root / "class/typec") {}

void PowerSupplyTree::readPowerSources(PowerSnapshot& snapshot) const {
    const std::vector<fs::path> supplies = sortedEntries(powerSupplies_);
    const std::vector<fs::path> batteries = systemBatteries(supplies);
    if (batteries.empty()) {
        return;
    }
    snapshot.isBatteryPresent = true;
    std::vector<BatteryStatus> statuses;
    for (const fs::path& battery : batteries) {
        statuses.push_back(batteryStatus(SysfsValues::text(battery / "status")));
    }
    const PowerSourceState source =
        powerSourceState(statuses, std::any_of(supplies.begin(), supplies.end(), isOnlineAdapter),
                         std::any_of(supplies.begin(), supplies.end(), isAdapter));
    snapshot.isExternalConnected = source.isExternalConnected;
    snapshot.state = source.state;
    const BatteryFigures battery = combinedFiguresOf(batteries);
    if (const std::optional<std::int64_t> percent = chargePercent(battery)) {
        snapshot.percentage = percent;
    }
    const auto take = [&snapshot](std::optional<std::int64_t> seconds, std::optional<int>& field) {
        if (seconds && *seconds >= 0) {
            field = SysfsValues::scaledToInt(static_cast<double>(*seconds / 60), 1);
        } else {
            snapshot.isEstimateSettling = true;
        }
    };
    if (snapshot.state == ChargeState::charging) {
        take(battery.timeToFullSeconds, snapshot.timeToFullMinutes);
    } else if (snapshot.state == ChargeState::discharging) {
        take(battery.timeToEmptySeconds, snapshot.timeToEmptyMinutes);
    }
}

void PowerSupplyTree::readSmartBattery(PowerSnapshot& snapshot) const {
    const std::vector<fs::path> supplies = sortedEntries(powerSupplies_);
    const std::vector<fs::path> batteries = systemBatteries(supplies);
    if (batteries.empty()) {
        return;
    }
    snapshot.adapterWatts = adapterWattsOf(supplies);
    const BatteryFigures battery = combinedFiguresOf(batteries);
    if (battery.voltageNow) {
        snapshot.voltageVolts = *battery.voltageNow / 1e6;
    }
    snapshot.amperageMilliAmps = SysfsValues::scaledToInt(battery.current(), 1000);
    if (const std::optional<double> microWatts = battery.power()) {
        const double watts = std::abs(*microWatts) / 1e6;
        snapshot.powerWatts = watts <= kLargestBatteryWatts ? std::optional(watts) : std::nullopt;
    }
    snapshot.cycleCount = SysfsValues::scaledToInt(battery.cycleCount, 1);
    if (battery.temperatureTenths) {
        snapshot.temperatureCelsius = *battery.temperatureTenths / 10;
    }
    // Each capacity in the unit the battery counts in: charge in mAh, energy in watt-hours.
    snapshot.currentCapacityMAh = SysfsValues::scaledToInt(battery.chargeNow, 1000);
    snapshot.maxCapacityMAh = SysfsValues::scaledToInt(battery.chargeFull, 1000);
    snapshot.designCapacityMAh = SysfsValues::scaledToInt(battery.chargeFullDesign, 1000);
    snapshot.currentEnergyWattHours = scaled(battery.energyNow, 1e6);
    snapshot.maxEnergyWattHours = scaled(battery.energyFull, 1e6);
    snapshot.designEnergyWattHours = scaled(battery.energyFullDesign, 1e6);
}

void PowerSupplyTree::readPorts(PowerSnapshot& snapshot) const {
    std::error_code error;
    if (!fs::is_directory(typec_, error)) {
        return;
    }
    std::vector<std::pair<int, fs::path>> numbered;
    for (const fs::path& entry : sortedEntries(typec_)) {
        if (const std::optional<int> number = portNumber(entry.filename().string())) {
            numbered.emplace_back(*number, entry);
        }
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<RawPortRecord> records;
    for (const auto& [number, port] : numbered) {
        const bool connected = fs::exists(typec_ / (port.filename().string() + "-partner"), error);
        // No transport list is published here: a partner that supplies the power is the charger.
        records.push_back({.description = "USB-C@" + std::to_string(std::int64_t{number} + 1),
                           .isConnected = connected,
                           .isPowerOnly = connected && selectedRole(port / "power_role") == "sink"});
    }
    snapshot.ports = PowerPorts::mergePorts(records, snapshot.isExternalConnected);
}

PowerSnapshot PowerSupplyTree::read() const {
    PowerSnapshot snapshot = PowerSnapshot::empty();
    readPowerSources(snapshot);
    readSmartBattery(snapshot);
    readPorts(snapshot);
    return fillEstimates(std::move(snapshot));
}

}  // namespace orv
