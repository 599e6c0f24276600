#include "Platform/Linux/DrmConnectorMatch.hpp"

#include <algorithm>
#include <string>

namespace orv {
namespace {

template <class Fits>
std::optional<DrmConnector> onlyOne(const std::vector<DrmConnector>& connectors, Fits fits) {
    std::optional<DrmConnector> found;
    for (const DrmConnector& connector : connectors) {
        if (!fits(connector)) {
            continue;
        }
        if (found) {
            return std::nullopt;
        }
        found = connector;
    }
    return found;
}

// The names a display server may give the connector: the kernel's own without the card ("HDMI-A-1"), and the
// modesetting driver's, which calls HDMI type A plain HDMI ("HDMI-1").
bool bearsName(const DrmConnector& connector, std::string_view outputName) {
    const auto dash = connector.name.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    const std::string_view kernelName = std::string_view(connector.name).substr(dash + 1);
    constexpr std::string_view hdmiTypeA = "HDMI-A-";
    return kernelName == outputName || (kernelName.starts_with(hdmiTypeA) &&
                                        outputName == "HDMI-" + std::string(kernelName.substr(hdmiTypeA.size())));
}

}  // namespace

std::optional<DrmConnector> connectorWithId(const std::vector<DrmConnector>& connectors, DisplayId id) {
    return onlyOne(connectors, [id](const DrmConnector& connector) { return connector.id == id; });
}

std::optional<DrmConnector> connectorOfOutput(const DrmConnectors& connectors, std::string_view outputName,
                                              std::span<const std::uint8_t> edid) {
    const std::vector<DrmConnector> connected = connectors.connected();
    if (!edid.empty()) {
        const auto sameMonitor = onlyOne(connected, [&](const DrmConnector& connector) {
            const auto bytes = connectors.edid(connector);
            return bytes && std::ranges::equal(*bytes, edid);
        });
        if (sameMonitor) {
            return sameMonitor;
        }
    }
    return onlyOne(connected, [outputName](const DrmConnector& connector) { return bearsName(connector, outputName); });
}

}  // namespace orv
