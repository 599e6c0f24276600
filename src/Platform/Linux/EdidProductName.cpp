#include "Platform/Linux/EdidProductName.hpp"

#include <algorithm>
#include <array>
#include <numeric>

namespace orv {
namespace {

constexpr std::size_t kBaseBlock = 128;
constexpr std::array<std::uint8_t, 8> kHeader{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::array<std::size_t, 4> kDescriptors{54, 72, 90, 108};
constexpr std::size_t kDescriptorText = 5;
constexpr std::size_t kDescriptorLength = 18;
constexpr std::uint8_t kProductNameTag = 0xFC;

}  // namespace

bool isEdidBaseBlock(std::span<const std::uint8_t> edid) {
    // A base block whose bytes do not add up to a multiple of 256 was read wrong; what it says would be noise.
    return edid.size() >= kBaseBlock && std::equal(kHeader.begin(), kHeader.end(), edid.begin()) &&
           std::accumulate(edid.begin(), edid.begin() + kBaseBlock, 0U) % 256 == 0;
}

std::optional<std::string> edidProductName(std::span<const std::uint8_t> edid) {
    if (!isEdidBaseBlock(edid)) {
        return std::nullopt;
    }
    for (const std::size_t offset : kDescriptors) {
        const auto descriptor = edid.subspan(offset, kDescriptorLength);
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[3] != kProductNameTag) {
            continue;
        }
        std::string name;
        for (const std::uint8_t byte : descriptor.subspan(kDescriptorText)) {
            if (byte == '\n') {
                break;
            }
            // The descriptor holds printable ASCII; anything else is dropped rather than passed on as text.
            if (byte >= 0x20 && byte < 0x7F) {
                name.push_back(static_cast<char>(byte));
            }
        }
        while (!name.empty() && name.back() == ' ') {
            name.pop_back();
        }
        if (!name.empty()) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace orv
