#pragma once

#include "Platform/DisplayI2C.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

// Get and Set VCP Feature over a display's I2C channel. The monitor needs pauses between messages; they are
// taken through the given wait, which blocks the calling thread (the DDC queue).
class DdcTransport {
public:
    using Wait = std::function<void(std::chrono::milliseconds)>;

    explicit DdcTransport(Wait wait) : wait_(std::move(wait)) {}

    // (maximum << 16) | current, or none when neither check byte gets a valid reply.
    std::optional<std::uint32_t> getVcp(DisplayI2CChannel& channel, std::uint8_t code) const;
    // Sends the frame twice, since monitors drop the odd one; true when the second write went through.
    bool setVcp(DisplayI2CChannel& channel, std::uint8_t code, std::uint16_t value) const;

private:
    Wait wait_;
};

}  // namespace orv
