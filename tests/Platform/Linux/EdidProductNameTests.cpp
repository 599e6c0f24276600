#include "Platform/Linux/EdidProductName.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A base block with the given display descriptors (tag, 13 bytes of text) after one detailed timing.
Bytes edid(const std::vector<std::pair<std::uint8_t, std::string>>& descriptors, int checksumError = 0) {
    Bytes block(128, 0);
    const Bytes header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header.begin(), header.end(), block.begin());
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

TEST(EdidProductName, ReadsTheNameDescriptor) {
    struct Case {
        const char* what;
        Bytes edid;
        std::optional<std::string> expected;
    };
    Bytes withExtension = edid({{0xFC, "Wall 32\n"}});
    withExtension.resize(256, 0x55);
    Bytes cutShort = edid({{0xFC, "Studio 27\n"}});
    cutShort.resize(100);
    const Case cases[] = {
        {"ended by a line break", edid({{0xFC, "Studio 27\n"}}), "Studio 27"},
        {"after the serial number", edid({{0xFF, "SN0042\n"}, {0xFC, "Office 24\n"}}), "Office 24"},
        {"all thirteen characters", edid({{0xFC, "ABCDEFGHIJKLM"}}), "ABCDEFGHIJKLM"},
        {"control bytes dropped",
         edid({{0xFC,
                "Wi\x07"
                "de\n"}}),
         "Wide"},
        {"an extension block after it", withExtension, "Wall 32"},
        {"no name descriptor", edid({{0xFF, "SN0042\n"}}), std::nullopt},
        {"only spaces", edid({{0xFC, "\n"}}), std::nullopt},
        {"bad checksum", edid({{0xFC, "Studio 27\n"}}, 1), std::nullopt},
        {"cut short", cutShort, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edidProductName(c.edid), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orv
