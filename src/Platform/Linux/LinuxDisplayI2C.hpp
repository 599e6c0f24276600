#pragma once

#include "Platform/DisplayI2C.hpp"
#include "Platform/Linux/DrmConnectors.hpp"

#include <filesystem>
#include <functional>
#include <optional>

namespace orv {

// DDC/CI through the kernel's I2C character devices. A display's bus is the one its DRM connector names as
// its DDC line; a bus is never picked by number alone, since others on the machine drive sensors and memory.
class LinuxDisplayI2CChannels final : public DisplayI2CChannels {
public:
    // The connector a display stands for; none when it cannot be told. Asked on the DDC queue.
    using ConnectorOf = std::function<std::optional<DrmConnector>(DisplayId display, const DrmConnectors& connectors)>;

    // sysRoot is "/sys" and devRoot "/dev" on a running system. Displays are numbered by their connectors' ids
    // unless `connectorOf` tells their connectors.
    LinuxDisplayI2CChannels(std::filesystem::path sysRoot, std::filesystem::path devRoot,
                            ConnectorOf connectorOf = byConnectorId);

    std::shared_ptr<DisplayI2CChannel> channel(DisplayId display) override;
    // The character device of the display's DDC bus; none for a built-in panel or a connector without one.
    std::optional<std::filesystem::path> busDevice(DisplayId display) const;

private:
    static std::optional<DrmConnector> byConnectorId(DisplayId display, const DrmConnectors& connectors);

    DrmConnectors connectors_;
    ConnectorOf connectorOf_;
    std::filesystem::path devRoot_;
};

}  // namespace orv
