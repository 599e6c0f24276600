#pragma once

#include "Power/PowerSnapshot.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the port reading found on one port, before the ports are told apart and sided.
struct RawPortRecord {
    std::string description;
    bool isConnected = false;
    // Something is plugged in that only supplies power.
    bool isPowerOnly = false;
};

// Turning raw port records into the snapshot's ports. Pure.
namespace PowerPorts {

struct Parsed {
    std::string id{};
    BatteryPort::Kind kind = BatteryPort::Kind::usbC;
    std::int64_t index = 0;
    bool isConnected = false;
    bool isPowerOnly = false;
};

// A description of the form "<kind text>@<port number>", naming MagSafe or USB-C; anything else gives nothing.
std::optional<Parsed> parsePort(const RawPortRecord& raw);

// The ports in record order, each with its side and whether it is the one feeding the machine.
std::vector<BatteryPort> mergePorts(const std::vector<RawPortRecord>& raw, bool isExternalConnected);

// The port feeding the machine: a connected MagSafe port first, then the lowest-numbered power-only USB-C
// port, then the lowest-numbered connected USB-C port.
std::optional<std::string> chargingPortID(bool isExternalConnected, const std::vector<Parsed>& parsed,
                                          const std::vector<Parsed>& connectedUSBC);

}  // namespace PowerPorts
}  // namespace orv
