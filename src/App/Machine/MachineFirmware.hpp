#pragma once

#include "App/Machine/MacHardwareInfo.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace orv {

// What the kernel tells of the machine, read from its files under a root folder ("/" on a running system, a
// fixture tree in tests): the firmware's product name, the processor's name, the built-in panel's mode and
// the host name. Only reads files, so any thread may use it.
class MachineFirmware {
public:
    explicit MachineFirmware(std::filesystem::path root);

    std::optional<std::string> productName() const;
    // The first processor's "model name" line.
    std::optional<std::string> processorName() const;
    // The preferred mode of the first connected laptop panel (eDP, LVDS or DSI connector).
    std::optional<PanelSize> builtInPanelSize() const;
    std::optional<std::string> hostName() const;

    // Everything at once. The processor's name belongs to the full report, which is taken only away from the
    // main thread; a reading on the main thread goes without it.
    HardwareReadings read(bool includesProcessor) const;

private:
    std::filesystem::path root_;
};

}  // namespace orv
