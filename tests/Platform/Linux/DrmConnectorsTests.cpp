#include "Platform/Linux/DrmConnectors.hpp"
#include "Platform/Linux/LinuxDisplayI2C.hpp"

#include <gtest/gtest.h>

#include <array>

namespace orv {
namespace {

const std::filesystem::path kDesk = std::filesystem::path(ORV_LINUX_FIXTURES) / "desk";

TEST(DrmConnectors, ListsConnectedConnectorsWithTheirNamesAndDdcBuses) {
    const std::vector<DrmConnector> expected{
        // Two bus folders under one connector: neither is taken.
        {.id = 80, .name = "card0-DP-1", .isBuiltin = false, .productName = "Studio 27", .i2cBus = "i2c-6"},
        {.id = 95, .name = "card0-DP-3", .isBuiltin = false, .productName = std::nullopt, .i2cBus = std::nullopt},
        {.id = 85, .name = "card0-HDMI-A-1", .isBuiltin = false, .productName = std::nullopt, .i2cBus = "i2c-4"},
        {.id = 77, .name = "card0-eDP-1", .isBuiltin = true, .productName = "Color LCD", .i2cBus = "i2c-3"},
    };
    EXPECT_EQ(DrmConnectors(kDesk / "sys").connected(), expected);
    EXPECT_TRUE(DrmConnectors(kDesk / "missing").connected().empty());
}

TEST(LinuxDisplayI2C, OpensOnlyTheBusItsConnectorNames) {
    const LinuxDisplayI2CChannels channels(kDesk / "sys", kDesk / "dev");
    struct Case {
        DisplayId display;
        std::optional<std::filesystem::path> device;
    };
    const Case cases[] = {
        {80, kDesk / "dev" / "i2c-6"},
        {85, kDesk / "dev" / "i2c-4"},
        {77, std::nullopt},  // the built-in panel's bus carries no DDC/CI
        {90, std::nullopt},  // disconnected
        {95, std::nullopt},  // two candidate buses
        {1, std::nullopt},   // i2c-1 exists, but no connector names it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(channels.busDevice(c.display), c.device) << c.display;
    }
}

TEST(LinuxDisplayI2C, AFileThatIsNoI2CDeviceTakesNoTraffic) {
    LinuxDisplayI2CChannels channels(kDesk / "sys", kDesk / "dev");
    const auto channel = channels.channel(80);
    ASSERT_NE(channel, nullptr);
    const std::array<std::uint8_t, 4> request{0x82, 0x01, 0x10, 0xAC};
    std::array<std::uint8_t, 12> reply{};
    EXPECT_FALSE(channel->writeI2C(0x37, 0x51, request));
    EXPECT_FALSE(channel->readI2C(0x37, 0x51, reply));
    EXPECT_EQ(std::filesystem::file_size(kDesk / "dev" / "i2c-6"), 0U);

    EXPECT_EQ(LinuxDisplayI2CChannels(kDesk / "sys", kDesk / "nowhere").channel(80), nullptr);
}

}  // namespace
}  // namespace orv
