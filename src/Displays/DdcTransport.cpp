#include "Displays/DdcTransport.hpp"

#include "Displays/DdcFrames.hpp"

#include <array>

namespace orv {
namespace {

using namespace std::chrono_literals;

constexpr auto kReplyDelay = 40ms;
constexpr auto kSetDelay = 10ms;

}  // namespace

std::optional<std::uint32_t> DdcTransport::getVcp(DisplayI2CChannel& channel, std::uint8_t code) const {
    for (const auto checkByte : {DdcFrames::CheckByte::withSource, DdcFrames::CheckByte::withoutSource}) {
        const auto request = DdcFrames::getVcpRequest(code, checkByte);
        if (!channel.writeI2C(DdcFrames::kChipAddress, DdcFrames::kDataAddress, request)) {
            continue;
        }
        wait_(kReplyDelay);
        std::array<std::uint8_t, DdcFrames::kReplyLength> reply{};
        if (!channel.readI2C(DdcFrames::kChipAddress, DdcFrames::kDataAddress, reply)) {
            continue;
        }
        if (const auto value = DdcFrames::getVcpReplyValue(reply, code)) {
            return value;
        }
    }
    return std::nullopt;
}

bool DdcTransport::setVcp(DisplayI2CChannel& channel, std::uint8_t code, std::uint16_t value) const {
    const auto frame = DdcFrames::setVcpRequest(code, value);
    wait_(kSetDelay);
    if (!channel.writeI2C(DdcFrames::kChipAddress, DdcFrames::kDataAddress, frame)) {
        return false;
    }
    wait_(kSetDelay);
    return channel.writeI2C(DdcFrames::kChipAddress, DdcFrames::kDataAddress, frame);
}

}  // namespace orv
