#pragma once

#include "Platform/DisplayId.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A connected output of a graphics card, from the kernel's DRM class.
struct DrmConnector {
    DisplayId id = 0;
    // The folder's name, such as "card0-DP-1".
    std::string name;
    bool isBuiltin = false;
    // The monitor's name from its EDID, when it gives one.
    std::optional<std::string> productName;
    // The I2C bus of the connector's DDC line, such as "i2c-6"; none when the connector has none.
    std::optional<std::string> i2cBus;

    bool operator==(const DrmConnector&) const = default;
};

// Whether a connector's name, as the kernel ("eDP-1") or a display server ("eDP1", "LVDS-1") gives it without
// its card, is a panel wired inside the machine.
bool isPanelConnector(std::string_view name);

// Reads the connected connectors under a root folder ("/sys" on a running system, a fixture tree in tests).
class DrmConnectors {
public:
    explicit DrmConnectors(const std::filesystem::path& sysRoot);

    // Connected connectors that have a connector id, by folder name.
    std::vector<DrmConnector> connected() const;
    // The whole EDID the connector's monitor gave; none when it cannot be read.
    std::optional<std::vector<std::uint8_t>> edid(const DrmConnector& connector) const;

private:
    std::filesystem::path drm_;
};

}  // namespace orv
