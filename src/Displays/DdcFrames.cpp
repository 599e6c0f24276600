#include "Displays/DdcFrames.hpp"

namespace orv::DdcFrames {
namespace {

constexpr std::uint8_t kMonitorAddress = 0x6E;
// A reply's checksum starts from the host's address as the monitor sees it.
constexpr std::uint8_t kHostReplyAddress = 0x50;
constexpr std::uint8_t kGetVcpOpcode = 0x01;
constexpr std::uint8_t kGetVcpReplyOpcode = 0x02;
constexpr std::uint8_t kSetVcpOpcode = 0x03;
constexpr std::uint8_t kLengthFlag = 0x80;
constexpr std::uint8_t kGetVcpReplyLength = 8;
constexpr std::size_t kReplyChecksumIndex = 2 + kGetVcpReplyLength;

constexpr std::uint8_t kGetLengthByte = kLengthFlag | 2;
constexpr std::uint8_t kSetLengthByte = kLengthFlag | 4;
constexpr std::uint8_t kGetCheckWithSource = kMonitorAddress ^ kDataAddress ^ kGetLengthByte ^ kGetVcpOpcode;
constexpr std::uint8_t kGetCheckWithoutSource = kMonitorAddress ^ kGetLengthByte ^ kGetVcpOpcode;
constexpr std::uint8_t kSetCheck = kMonitorAddress ^ kDataAddress ^ kSetLengthByte ^ kSetVcpOpcode;

}  // namespace

std::array<std::uint8_t, 4> getVcpRequest(std::uint8_t code, CheckByte checkByte) {
    const std::uint8_t base = checkByte == CheckByte::withSource ? kGetCheckWithSource : kGetCheckWithoutSource;
    return {kGetLengthByte, kGetVcpOpcode, code, static_cast<std::uint8_t>(base ^ code)};
}

std::array<std::uint8_t, 6> setVcpRequest(std::uint8_t code, std::uint16_t value) {
    const auto high = static_cast<std::uint8_t>(value >> 8);
    const auto low = static_cast<std::uint8_t>(value & 0xFF);
    return {kSetLengthByte, kSetVcpOpcode, code, high, low, static_cast<std::uint8_t>(kSetCheck ^ code ^ high ^ low)};
}

std::optional<std::uint32_t> getVcpReplyValue(std::span<const std::uint8_t> reply, std::uint8_t code) {
    if (reply.size() <= kReplyChecksumIndex || reply[2] != kGetVcpReplyOpcode || reply[3] != 0x00 || reply[4] != code) {
        return std::nullopt;
    }
    std::uint8_t checksum = kHostReplyAddress;
    for (std::size_t i = 0; i <= kReplyChecksumIndex; ++i) {
        checksum ^= reply[i];
    }
    if (checksum != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(reply[6]) << 24 | static_cast<std::uint32_t>(reply[7]) << 16 |
           static_cast<std::uint32_t>(reply[8]) << 8 | static_cast<std::uint32_t>(reply[9]);
}

}  // namespace orv::DdcFrames
