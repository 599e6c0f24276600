#include "Power/PowerSupplyTree.hpp"

#include "Power/PowerEstimates.hpp"
#include "Power/PowerPorts.hpp"
#include "Power/SysfsValues.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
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

std::optional<fs::path> firstSystemBattery(const fs::path& supplies) {
    for (const fs::path& supply : sortedEntries(supplies)) {
        if (isSystemBattery(supply)) {
            return supply;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> percentOf(const fs::path& battery) {
    if (const std::optional<std::int64_t> capacity = SysfsValues::integer(battery / "capacity")) {
        return *capacity >= 0 ? std::optional(std::min<std::int64_t>(*capacity, 100)) : std::nullopt;
    }
    for (const char* kind : {"charge", "energy"}) {
        const std::optional<double> now = number(battery / (std::string(kind) + "_now"));
        const std::optional<double> full = number(battery / (std::string(kind) + "_full"));
        if (now && full && *now >= 0 && *full >= 1) {
            return std::min<std::int64_t>(std::llround(*now / *full * 100), 100);
        }
    }
    return std::nullopt;
}

// The driver's estimate in whole minutes, or -1 when it gave none.
std::int64_t driverMinutes(const fs::path& file) {
    const std::optional<std::int64_t> seconds = SysfsValues::integer(file);
    return seconds && *seconds >= 0 ? *seconds / 60 : -1;
}

// A capacity in mAh: charge files are in µAh; energy files are in µWh and need a voltage in µV.
std::optional<int> capacityMAh(const fs::path& battery, const char* suffix, std::optional<double> microVolts) {
    if (const std::optional<double> charge = number(battery / (std::string("charge_") + suffix))) {
        return SysfsValues::scaledToInt(charge, 1000);
    }
    const std::optional<double> energy = number(battery / (std::string("energy_") + suffix));
    if (!energy || !microVolts || *microVolts < 1) {
        return std::nullopt;
    }
    return SysfsValues::scaledToInt(*energy / *microVolts * 1000, 1);
}

std::optional<int> adapterWattsOf(const fs::path& supplies) {
    for (const fs::path& supply : sortedEntries(supplies)) {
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
    const bool adapterOnline = std::any_of(supplies.begin(), supplies.end(), isOnlineAdapter);
    for (const fs::path& battery : supplies) {
        if (!isSystemBattery(battery)) {
            continue;
        }
        snapshot.isBatteryPresent = true;
        if (const std::optional<std::int64_t> percent = percentOf(battery)) {
            snapshot.percentage = *percent;
        }
        const std::optional<std::string> status = SysfsValues::text(battery / "status");
        // Some machines publish no adapter at all; a battery that charges is on external power all the same.
        snapshot.isExternalConnected = adapterOnline || status == "Charging";
        if (snapshot.isExternalConnected) {
            snapshot.state = status == "Full"       ? ChargeState::charged
                             : status == "Charging" ? ChargeState::charging
                                                    : ChargeState::acIdle;
        } else {
            snapshot.state = ChargeState::discharging;
        }
        const std::int64_t toFull = driverMinutes(battery / "time_to_full_now");
        const std::int64_t toEmpty = driverMinutes(battery / "time_to_empty_now");
        const auto take = [&snapshot](std::int64_t minutes, std::optional<int>& field) {
            if (minutes >= 0) {
                field = SysfsValues::scaledToInt(static_cast<double>(minutes), 1);
            } else {
                snapshot.isEstimateSettling = true;
            }
        };
        if (snapshot.state == ChargeState::charging) {
            take(toFull, snapshot.timeToFullMinutes);
        } else if (snapshot.state == ChargeState::discharging) {
            take(toEmpty, snapshot.timeToEmptyMinutes);
        }
    }
}

void PowerSupplyTree::readSmartBattery(PowerSnapshot& snapshot) const {
    const std::optional<fs::path> battery = firstSystemBattery(powerSupplies_);
    if (!battery) {
        return;
    }
    snapshot.adapterWatts = adapterWattsOf(powerSupplies_);
    const std::optional<double> microVolts = number(*battery / "voltage_now");
    if (microVolts) {
        snapshot.voltageVolts = *microVolts / 1e6;
    }
    // Energy is turned into charge at the design voltage, the one the capacities are rated at.
    const std::optional<double> designMicroVolts = number(*battery / "voltage_min_design");
    const std::optional<double> ratingMicroVolts = designMicroVolts ? designMicroVolts : microVolts;
    std::optional<double> watts;
    if (const std::optional<double> microAmps = number(*battery / "current_now")) {
        snapshot.amperageMilliAmps = SysfsValues::scaledToInt(microAmps, 1000);
        if (snapshot.amperageMilliAmps && snapshot.voltageVolts) {
            watts = std::abs(*snapshot.voltageVolts * *snapshot.amperageMilliAmps) / 1000;
        }
    } else if (const std::optional<double> microWatts = number(*battery / "power_now")) {
        // The current at the rating voltage, so that time estimates come out as energy over power.
        if (ratingMicroVolts && *ratingMicroVolts >= 1) {
            snapshot.amperageMilliAmps = SysfsValues::scaledToInt(*microWatts / *ratingMicroVolts * 1000, 1);
        }
        watts = std::abs(*microWatts) / 1e6;
    }
    if (watts) {
        snapshot.powerWatts = *watts <= kLargestBatteryWatts ? watts : std::nullopt;
    }
    snapshot.cycleCount = SysfsValues::scaledToInt(number(*battery / "cycle_count"), 1);
    if (const std::optional<double> tenths = number(*battery / "temp")) {
        snapshot.temperatureCelsius = *tenths / 10;
    }
    snapshot.currentCapacityMAh = capacityMAh(*battery, "now", ratingMicroVolts);
    snapshot.maxCapacityMAh = capacityMAh(*battery, "full", ratingMicroVolts);
    snapshot.designCapacityMAh = capacityMAh(*battery, "full_design", ratingMicroVolts);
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
