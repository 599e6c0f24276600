#include "Power/PowerPorts.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orv::PowerPorts {
namespace {

std::optional<std::string> lowestIndexID(const std::vector<const Parsed*>& ports) {
    const auto lowest = std::min_element(ports.begin(), ports.end(),
                                         [](const Parsed* a, const Parsed* b) { return a->index < b->index; });
    if (lowest == ports.end()) {
        return std::nullopt;
    }
    return (*lowest)->id;
}

}  // namespace

std::optional<Parsed> parsePort(const RawPortRecord& raw) {
    const std::string_view description = raw.description;
    const std::size_t at = description.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = description.substr(at + 1);
    std::int64_t index = 0;
    const bool digitsOnly =
        !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    BatteryPort::Kind kind;
    if (unicode::caseFolded(description).find(unicode::caseFolded("MagSafe")) != std::string::npos) {
        kind = BatteryPort::Kind::magsafe;
    } else if (description.find("USB-C") != std::string_view::npos) {
        kind = BatteryPort::Kind::usbC;
    } else {
        return std::nullopt;
    }
    return Parsed{.id = raw.description,
                  .kind = kind,
                  .index = index,
                  .isConnected = raw.isConnected,
                  .isPowerOnly = raw.isPowerOnly};
}

std::optional<std::string> chargingPortID(bool isExternalConnected, const std::vector<Parsed>& parsed,
                                          const std::vector<Parsed>& connectedUSBC) {
    if (!isExternalConnected) {
        return std::nullopt;
    }
    for (const Parsed& port : parsed) {
        if (port.kind == BatteryPort::Kind::magsafe && port.isConnected) {
            return port.id;
        }
    }
    std::vector<const Parsed*> powerOnly;
    std::vector<const Parsed*> all;
    for (const Parsed& port : connectedUSBC) {
        all.push_back(&port);
        if (port.isPowerOnly) {
            powerOnly.push_back(&port);
        }
    }
    if (!powerOnly.empty()) {
        return lowestIndexID(powerOnly);
    }
    return lowestIndexID(all);
}

std::vector<BatteryPort> mergePorts(const std::vector<RawPortRecord>& raw, bool isExternalConnected) {
    std::vector<Parsed> parsed;
    for (const RawPortRecord& record : raw) {
        if (std::optional<Parsed> port = parsePort(record)) {
            parsed.push_back(std::move(*port));
        }
    }
    std::vector<Parsed> connectedUSBC;
    std::size_t usbCCount = 0;
    for (const Parsed& port : parsed) {
        if (port.kind == BatteryPort::Kind::usbC) {
            ++usbCCount;
            if (port.isConnected) {
                connectedUSBC.push_back(port);
            }
        }
    }
    // Ports numbered past the first half sit on the right; two ports are both on the left.
    const double half = usbCCount == 2 ? 2.0 : std::ceil(static_cast<double>(usbCCount) * 0.5);
    const std::optional<std::string> chargingID = chargingPortID(isExternalConnected, parsed, connectedUSBC);

    std::vector<BatteryPort> ports;
    for (const Parsed& port : parsed) {
        const bool right = port.kind == BatteryPort::Kind::usbC && static_cast<double>(port.index) > half;
        ports.push_back({.id = port.id,
                         .kind = port.kind,
                         .index = port.index,
                         .side = right ? BatteryPort::Side::right : BatteryPort::Side::left,
                         .isConnected = port.isConnected,
                         .isCharging = chargingID && *chargingID == port.id});
    }
    return ports;
}

}  // namespace orv::PowerPorts
