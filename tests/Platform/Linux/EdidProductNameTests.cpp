#include "Platform/Linux/EdidBlocks.hpp"
#include "Platform/Linux/EdidIdentity.hpp"
#include "Platform/Linux/EdidProductName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using test::Bytes;
using test::edid;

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

TEST(EdidIdentity, ReadsTheMakerProductAndSerialNumbersOfAValidBlock) {
    const test::EdidNumbers numbers{.maker = 0x4C2D, .product = 0x0F2A, .serial = 0x12345678};
    EXPECT_EQ(edidIdentity(test::namedEdid("Studio 27", numbers)),
              (DisplayIdentity{.uuid = std::nullopt, .vendor = 0x4C2D, .model = 0x0F2A, .serial = 0x12345678}));
    EXPECT_EQ(edidIdentity(edid({{0xFC, "Studio 27\n"}}, 1, numbers)), DisplayIdentity{}) << "bad checksum";
    EXPECT_EQ(edidIdentity({}), DisplayIdentity{});
}

}  // namespace
}  // namespace orv
