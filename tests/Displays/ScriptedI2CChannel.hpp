#pragma once

#include "Platform/DisplayI2C.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace orv {

// A Get VCP Feature reply as a monitor sends it, its checksum starting from the host's reply address.
inline std::vector<std::uint8_t> ddcReply(std::uint8_t result, std::uint8_t code, std::uint16_t maximum,
                                          std::uint16_t current) {
    std::vector<std::uint8_t> bytes{0x6E,
                                    0x88,
                                    0x02,
                                    result,
                                    code,
                                    0x00,
                                    static_cast<std::uint8_t>(maximum >> 8),
                                    static_cast<std::uint8_t>(maximum),
                                    static_cast<std::uint8_t>(current >> 8),
                                    static_cast<std::uint8_t>(current)};
    std::uint8_t checksum = 0x50;
    for (const auto byte : bytes) {
        checksum ^= byte;
    }
    bytes.push_back(checksum);
    bytes.push_back(0x00);
    return bytes;
}

// An I2C channel that answers from a script and notes every step, the pauses included, in one log.
class ScriptedI2CChannel final : public DisplayI2CChannel {
public:
    bool writeI2C(std::uint32_t chip, std::uint32_t dataAddress, std::span<const std::uint8_t> bytes) override {
        writes.emplace_back(bytes.begin(), bytes.end());
        log.push_back("write " + std::to_string(chip) + "/" + std::to_string(dataAddress));
        return next(writeResults);
    }
    bool readI2C(std::uint32_t chip, std::uint32_t dataAddress, std::span<std::uint8_t> buffer) override {
        log.push_back("read " + std::to_string(chip) + "/" + std::to_string(dataAddress) + " of " +
                      std::to_string(buffer.size()));
        if (!replies.empty()) {
            const auto& reply = replies.front();
            std::copy_n(reply.begin(), std::min(reply.size(), buffer.size()), buffer.begin());
            replies.pop_front();
        }
        return next(readResults);
    }

    // Results in order; once used up, every call succeeds.
    std::deque<bool> writeResults;
    std::deque<bool> readResults;
    std::deque<std::vector<std::uint8_t>> replies;
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<std::string> log;

private:
    static bool next(std::deque<bool>& results) {
        if (results.empty()) {
            return true;
        }
        const bool result = results.front();
        results.pop_front();
        return result;
    }
};

}  // namespace orv
