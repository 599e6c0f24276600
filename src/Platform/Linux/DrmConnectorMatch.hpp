#pragma once

#include "Platform/DisplayId.hpp"
#include "Platform/Linux/DrmConnectors.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orv {

// Which connector a display is. A wrong guess would send DDC/CI to another monitor, so every rule gives none
// rather than choose between two connectors that fit alike.

// The connector with the id. Each graphics card numbers its own connectors, so two cards can share an id.
std::optional<DrmConnector> connectorWithId(const std::vector<DrmConnector>& connectors, DisplayId id);

// The connector of an output a display server knows by its name and its monitor's EDID: the one connector
// whose monitor gave the same EDID, else the one that bears the name ("card0-HDMI-A-1" for "HDMI-A-1", and for
// "HDMI-1" as the modesetting driver calls it).
std::optional<DrmConnector> connectorOfOutput(const DrmConnectors& connectors, std::string_view outputName,
                                              std::span<const std::uint8_t> edid);

}  // namespace orv
