#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace orv::DdcFrames {

// The monitor's DDC/CI address on the display's I2C bus, and the host's sub-address it listens on.
inline constexpr std::uint32_t kChipAddress = 0x37;
inline constexpr std::uint32_t kDataAddress = 0x51;
// The luminance control.
inline constexpr std::uint8_t kLuminanceCode = 0x10;
// The bytes read back for a Get VCP Feature request.
inline constexpr std::size_t kReplyLength = 12;

// Monitors differ on whether the source address counts in a request's checksum, so a request is tried with
// the check byte over destination, source and message first, then without the source.
enum class CheckByte { withSource, withoutSource };

// Get VCP Feature: length, opcode, code, check byte.
std::array<std::uint8_t, 4> getVcpRequest(std::uint8_t code, CheckByte checkByte);
// Set VCP Feature: length, opcode, code, value high and low, check byte.
std::array<std::uint8_t, 6> setVcpRequest(std::uint8_t code, std::uint16_t value);

// The reply to Get VCP Feature for the code: (maximum << 16) | current, or none when it is not such a reply,
// reports an error, is for another code or fails its checksum.
std::optional<std::uint32_t> getVcpReplyValue(std::span<const std::uint8_t> reply, std::uint8_t code);

}  // namespace orv::DdcFrames
