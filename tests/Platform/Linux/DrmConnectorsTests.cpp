#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Linux/DrmConnectorMatch.hpp"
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

// Each graphics card numbers its own connectors, so two cards can give two connectors the same id.
TEST(LinuxDisplayI2C, AnIdTwoCardsShareOpensNoBus) {
    TemporaryFolder folder;
    const auto drm = folder.path() / "sys/class/drm";
    const auto connector = [&drm](const std::string& name, const std::string& bus) {
        std::filesystem::create_directories(drm / name / bus);
        writeBytes(drm / name / "status", "connected\n");
        writeBytes(drm / name / "connector_id", "77\n");
    };
    connector("card0-HDMI-A-1", "i2c-4");
    connector("card1-eDP-1", "i2c-3");
    const LinuxDisplayI2CChannels channels(folder.path() / "sys", folder.path() / "dev");
    EXPECT_EQ(channels.busDevice(77), std::nullopt);
}

TEST(DrmConnectorMatch, FindsAnOutputsConnectorByItsMonitorsEdidElseByItsName) {
    TemporaryFolder folder;
    std::filesystem::copy(kDesk, folder.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    const auto drm = folder.path() / "sys/class/drm";
    // A second monitor of the same model that gives the same EDID.
    std::filesystem::copy_file(drm / "card0-DP-1/edid", drm / "card0-DP-3/edid",
                               std::filesystem::copy_options::overwrite_existing);
    const DrmConnectors connectors(folder.path() / "sys");
    const auto edidOf = [&drm](const char* connector) {
        const std::string bytes = readBytes(drm / connector / "edid");
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* output;
        std::vector<std::uint8_t> edid;
        std::optional<std::string> connector;
    };
    const Case cases[] = {
        {"HDMI-A-0", edidOf("card0-HDMI-A-1"), "card0-HDMI-A-1"},  // a driver's own numbering: the EDID tells
        {"HDMI-1", {}, "card0-HDMI-A-1"},                          // the modesetting driver's name
        {"HDMI-A-1", {}, "card0-HDMI-A-1"},
        {"DP-3", edidOf("card0-DP-1"), "card0-DP-3"},  // two monitors give that EDID: the name tells
        {"DP-1", {0x00, 0xFF}, "card0-DP-1"},          // an EDID no connector has: the name tells
        {"eDP-1", {}, "card0-eDP-1"},
        {"DisplayPort-1", edidOf("card0-DP-1"), std::nullopt},  // neither tells
        {"VGA-1", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = connectorOfOutput(connectors, c.output, c.edid);
        EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, c.connector) << c.output;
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
