#pragma once

#include "Power/PowerSnapshot.hpp"

#include <filesystem>

namespace orv {

// Reads the battery, the adapters and the USB-C ports from the kernel's power-supply and typec classes under
// a root folder ("/sys" on a running system, a fixture tree in tests). Several batteries read as one. Missing
// files and values that do not parse leave their fields as they were, never a guessed number. Main thread only.
class PowerSupplyTree {
public:
    explicit PowerSupplyTree(std::filesystem::path root);

    // Battery presence, charge, charge state, adapter presence and the driver's own time estimates.
    void readPowerSources(PowerSnapshot& snapshot) const;
    // Voltage, current, power, adapter watts, cycles, temperature and capacities. Run after the sources.
    void readSmartBattery(PowerSnapshot& snapshot) const;
    // The USB-C ports; needs the adapter flag, so run it after the sources. Without a typec class the ports
    // stay as they were.
    void readPorts(PowerSnapshot& snapshot) const;

    // A whole reading: the three steps above in order from the empty snapshot, then the derived estimates.
    PowerSnapshot read() const;

private:
    std::filesystem::path powerSupplies_;
    std::filesystem::path typec_;
};

}  // namespace orv
