#include "Platform/Linux/DrmConnectors.hpp"

#include "Platform/Linux/EdidProductName.hpp"
#include "Platform/Linux/SysfsFiles.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace orv {
namespace {

// Panels wired inside the machine.
constexpr std::array<std::string_view, 3> kBuiltinKinds{"eDP", "LVDS", "DSI"};
constexpr std::size_t kLongestEdid = 32768;

bool isBusName(const std::string& name) {
    constexpr std::string_view prefix = "i2c-";
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The connector's kind follows the card's name: "card0-eDP-1" is an eDP panel.
bool builtinKind(const std::string& name) {
    const auto dash = name.find('-');
    return dash != std::string::npos && isPanelConnector(std::string_view(name).substr(dash + 1));
}

// The bus the connector names as its DDC line: the "ddc" link most drivers give, else a bus folder of its
// own (DisplayPort's AUX channel).
std::optional<std::string> ddcBus(const std::filesystem::path& connector) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(connector / "ddc", error);
    if (!error) {
        const std::string name = target.filename().string();
        return isBusName(name) ? std::optional(name) : std::nullopt;
    }
    std::vector<std::string> buses;
    for (const auto& entry : std::filesystem::directory_iterator(connector, error)) {
        const std::string name = entry.path().filename().string();
        if (isBusName(name) && entry.is_directory(error)) {
            buses.push_back(name);
        }
    }
    // More than one would leave the choice to chance.
    return buses.size() == 1 ? std::optional(buses.front()) : std::nullopt;
}

}  // namespace

bool isPanelConnector(std::string_view name) {
    return std::ranges::any_of(kBuiltinKinds, [name](std::string_view kind) {
        return name.starts_with(kind) && (name.size() == kind.size() || name[kind.size()] == '-' ||
                                          (name[kind.size()] >= '0' && name[kind.size()] <= '9'));
    });
}

DrmConnectors::DrmConnectors(const std::filesystem::path& sysRoot) : drm_(sysRoot / "class" / "drm") {}

std::vector<DrmConnector> DrmConnectors::connected() const {
    std::vector<DrmConnector> connectors;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(drm_, error)) {
        const std::filesystem::path folder = entry.path();
        const std::string name = folder.filename().string();
        if (!name.starts_with("card") || name.find('-') == std::string::npos ||
            SysfsFiles::line(folder / "status") != "connected") {
            continue;
        }
        const auto id = SysfsFiles::unsignedNumber(folder / "connector_id");
        if (!id || *id > std::numeric_limits<DisplayId>::max()) {
            continue;
        }
        DrmConnector connector;
        connector.id = static_cast<DisplayId>(*id);
        connector.name = name;
        connector.isBuiltin = builtinKind(name);
        const auto bytes = edid(connector);
        connector.productName = bytes ? edidProductName(*bytes) : std::nullopt;
        connector.i2cBus = ddcBus(folder);
        connectors.push_back(std::move(connector));
    }
    std::ranges::sort(connectors, {}, &DrmConnector::name);
    return connectors;
}

std::optional<std::vector<std::uint8_t>> DrmConnectors::edid(const DrmConnector& connector) const {
    return SysfsFiles::bytes(drm_ / connector.name / "edid", kLongestEdid);
}

}  // namespace orv
