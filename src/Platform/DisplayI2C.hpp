#pragma once

#include "Platform/DisplayId.hpp"

#include <cstdint>
#include <memory>
#include <span>

namespace orv {

// The I2C channel of one external display's video link, the way DDC/CI reaches the monitor.
class DisplayI2CChannel {
public:
    virtual ~DisplayI2CChannel() = default;
    // True when the bus took every byte.
    virtual bool writeI2C(std::uint32_t chipAddress, std::uint32_t dataAddress,
                          std::span<const std::uint8_t> bytes) = 0;
    // Fills the whole buffer; true when the bus delivered it.
    virtual bool readI2C(std::uint32_t chipAddress, std::uint32_t dataAddress, std::span<std::uint8_t> buffer) = 0;
};

// Finds the channel of an external display. Each lookup searches afresh; callers keep what they found.
class DisplayI2CChannels {
public:
    virtual ~DisplayI2CChannels() = default;
    // Null when the display has no channel of its own (a built-in panel, an unknown display, no bus).
    virtual std::shared_ptr<DisplayI2CChannel> channel(DisplayId display) = 0;
};

}  // namespace orv
