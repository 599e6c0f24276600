#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {

using Bytes = std::vector<std::uint8_t>;

// The numbers an EDID's base block tells its monitor by.
struct EdidNumbers {
    std::uint16_t maker = 0;
    std::uint16_t product = 0;
    std::uint32_t serial = 0;
};

// A base block with the given display descriptors (tag, 13 bytes of text) after one detailed timing.
inline Bytes edid(const std::vector<std::pair<std::uint8_t, std::string>>& descriptors, int checksumError = 0,
                  EdidNumbers numbers = {}) {
    Bytes block(128, 0);
    const Bytes header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header.begin(), header.end(), block.begin());
    block[8] = static_cast<std::uint8_t>(numbers.maker >> 8);
    block[9] = static_cast<std::uint8_t>(numbers.maker);
    block[10] = static_cast<std::uint8_t>(numbers.product);
    block[11] = static_cast<std::uint8_t>(numbers.product >> 8);
    for (int i = 0; i < 4; ++i) {
        block[12 + i] = static_cast<std::uint8_t>(numbers.serial >> (8 * i));
    }
    block[54] = 0x01;
    block[55] = 0x1D;
    std::size_t offset = 72;
    for (const auto& [tag, text] : descriptors) {
        block[offset + 3] = tag;
        for (std::size_t i = 0; i < 13; ++i) {
            block[offset + 5 + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
        }
        offset += 18;
    }
    const unsigned sum = std::accumulate(block.begin(), block.end() - 1, 0U);
    block[127] = static_cast<std::uint8_t>((256 - sum % 256) % 256 + checksumError);
    return block;
}

// A monitor's EDID that names it.
inline Bytes namedEdid(const std::string& name, EdidNumbers numbers = {}) {
    return edid({{0xFC, name + "\n"}}, 0, numbers);
}

}  // namespace orv::test
