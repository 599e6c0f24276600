#include "Platform/Linux/EdidIdentity.hpp"

#include "Platform/Linux/EdidProductName.hpp"

namespace orv {

DisplayIdentity edidIdentity(std::span<const std::uint8_t> edid) {
    if (!isEdidBaseBlock(edid)) {
        return {};
    }
    const auto byte = [&edid](std::size_t at) { return static_cast<std::uint32_t>(edid[at]); };
    // The maker's three letters are packed big-endian; the product code and serial number are little-endian.
    return {.uuid = std::nullopt,
            .vendor = byte(8) << 8 | byte(9),
            .model = byte(10) | byte(11) << 8,
            .serial = byte(12) | byte(13) << 8 | byte(14) << 16 | byte(15) << 24};
}

}  // namespace orv
