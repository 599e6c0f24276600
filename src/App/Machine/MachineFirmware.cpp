#include "App/Machine/MachineFirmware.hpp"

#include "Power/SysfsValues.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// Firmware strings are padded and not always UTF-8; an all-blank one names nothing.
std::optional<std::string> cleanedValue(std::optional<std::string> raw) {
    if (!raw) {
        return std::nullopt;
    }
    std::string value = unicode::trimmed(unicode::repairUtf8(*raw));
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

bool isPanelConnector(std::string_view name) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"-eDP-", "-LVDS-", "-DSI-"},
                               [&](std::string_view kind) { return name.find(kind) != std::string_view::npos; });
}

// "2560x1600" at the start of a mode line; what follows the height (an "i" for interlaced) is ignored.
std::optional<PanelSize> parseMode(std::string_view mode) {
    int width = 0;
    int height = 0;
    const char* end = mode.data() + mode.size();
    auto [afterWidth, widthError] = std::from_chars(mode.data(), end, width);
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') {
        return std::nullopt;
    }
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return PanelSize{static_cast<double>(width), static_cast<double>(height)};
}

std::optional<std::string> firstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    if (!std::getline(stream, line)) {
        return std::nullopt;
    }
    return line;
}

}  // namespace

MachineFirmware::MachineFirmware(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> MachineFirmware::productName() const {
    return cleanedValue(SysfsValues::text(root_ / "sys/class/dmi/id/product_name"));
}

std::optional<std::string> MachineFirmware::processorName() const {
    std::ifstream stream(root_ / "proc/cpuinfo");
    std::string line;
    while (std::getline(stream, line)) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && unicode::trimmed(std::string_view(line).substr(0, colon)) == "model name") {
            return cleanedValue(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

std::optional<PanelSize> MachineFirmware::builtInPanelSize() const {
    std::error_code error;
    std::vector<std::filesystem::path> connectors;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "sys/class/drm", error)) {
        if (isPanelConnector(entry.path().filename().string())) {
            connectors.push_back(entry.path());
        }
    }
    // The kernel lists them in no fixed order; the first card's panel is the one the machine was built with.
    std::ranges::sort(connectors);
    for (const auto& connector : connectors) {
        if (SysfsValues::text(connector / "status") != "connected") {
            continue;
        }
        if (auto mode = firstLine(connector / "modes")) {
            return parseMode(*mode);
        }
    }
    return std::nullopt;
}

std::optional<std::string> MachineFirmware::hostName() const {
    return cleanedValue(SysfsValues::text(root_ / "proc/sys/kernel/hostname"));
}

HardwareReadings MachineFirmware::read(bool includesProcessor) const {
    return {.modelIdentifier = productName(),
            .chip = includesProcessor ? processorName() : std::nullopt,
            .panelSize = builtInPanelSize(),
            .computerName = hostName()};
}

}  // namespace orv
