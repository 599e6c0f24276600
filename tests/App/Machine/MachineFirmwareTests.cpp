#include "App/Machine/CurrentMacHardwareInfo.hpp"
#include "App/Machine/MachineFirmware.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace orv {
namespace {

const std::filesystem::path kFixtures = ORV_MACHINE_FIXTURES;

TEST(MachineFirmware, ReadsEachMachineTree) {
    TemporaryFolder empty;
    struct Case {
        std::filesystem::path root;
        std::optional<std::string> product;
        std::optional<std::string> processor;
        std::optional<PanelSize> panel;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        // The first card's panel is switched off; the external display is no panel.
        {kFixtures / "macbook-pro", "MacBookPro16,1", "Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz", PanelSize{3072, 1920},
         "mbp"},
        // Firmware pads its strings.
        {kFixtures / "virtual-pc", "Standard PC (Q35 + ICH9, 2009)", "AMD EPYC 7763 64-Core Processor", std::nullopt,
         "builder"},
        {empty.path(), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const MachineFirmware firmware(c.root);
        EXPECT_EQ(firmware.productName(), c.product) << c.root;
        EXPECT_EQ(firmware.processorName(), c.processor) << c.root;
        EXPECT_EQ(firmware.builtInPanelSize(), c.panel) << c.root;
        EXPECT_EQ(firmware.hostName(), c.host) << c.root;
        EXPECT_EQ(firmware.read(false).chip, std::nullopt) << c.root;
    }
}

TEST(MachineFirmware, ReadsOnlyThePanelModeItUnderstands) {
    struct Case {
        const char* modes;
        std::optional<PanelSize> panel;
    };
    const Case cases[] = {
        {"1920x1080i\n1280x720\n", PanelSize{1920, 1080}},
        {"preferred\n", std::nullopt},
        {"0x1080\n", std::nullopt},
        {"1920x\n", std::nullopt},
    };
    for (const Case& c : cases) {
        TemporaryFolder root;
        const auto panel = root.path() / "sys/class/drm/card0-LVDS-1";
        std::filesystem::create_directories(panel);
        writeBytes(panel / "status", "connected\n");
        writeBytes(panel / "modes", c.modes);
        EXPECT_EQ(MachineFirmware(root.path()).builtInPanelSize(), c.panel) << c.modes;
    }
}

class CurrentMacHardwareInfoTest : public testing::Test {
protected:
    // Runs the background computation to its end; the main queue is left to the test.
    void computeInBackground(CurrentMacHardwareInfo& info) {
        SerialQueue queue("machine");
        info.computeInBackground(queue, mainQueue,
                                 [this](const MacHardwareInfo& value) { delivered.push_back(value); });
    }

    ManualMainQueue mainQueue;
    std::vector<MacHardwareInfo> delivered;
};

TEST_F(CurrentMacHardwareInfoTest, ComputedAwayFromTheMainThreadWithTheChipAndHandedBackOnTheMainQueue) {
    CurrentMacHardwareInfo info(MachineFirmware(kFixtures / "macbook-pro"), "Mac");
    computeInBackground(info);
    EXPECT_TRUE(delivered.empty());

    mainQueue.drain();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].modelName, "MacBook Pro");
    EXPECT_EQ(delivered[0].chip, "Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz");
    EXPECT_EQ(info.value(), delivered[0]);
    EXPECT_EQ(info.minimumAdapterWatts(), 96);
    EXPECT_EQ(info.fastChargeWatts(), std::nullopt);
}

TEST_F(CurrentMacHardwareInfoTest, AFirstUseOnTheMainThreadGoesWithoutTheChipForTheWholeRun) {
    CurrentMacHardwareInfo info(MachineFirmware(kFixtures / "macbook-pro"), "Mac");
    EXPECT_EQ(info.value().chip, std::nullopt);

    computeInBackground(info);
    mainQueue.drain();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], info.value());
}

TEST_F(CurrentMacHardwareInfoTest, NothingIsHandedBackOnceTheOwnerIsGone) {
    auto info = std::make_unique<CurrentMacHardwareInfo>(MachineFirmware(kFixtures / "virtual-pc"), "Mac");
    computeInBackground(*info);
    info.reset();
    mainQueue.drain();
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace orv
