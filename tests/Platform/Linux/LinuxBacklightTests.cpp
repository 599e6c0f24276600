#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Linux/LinuxBacklight.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

const std::filesystem::path kFixtures = ORV_LINUX_FIXTURES;

TEST(LinuxBacklight, PrefersTheFirmwaresDeviceAndSkipsOnesWithoutAMaximum) {
    struct Case {
        const char* tree;
        std::optional<std::string> device;
        std::optional<float> level;
    };
    const Case cases[] = {
        {"laptop", "acpi_video0", 0.7F},
        {"raw-only", "intel_backlight", 120.0F / 255.0F},
        {"desktop", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        LinuxBacklight backlight(kFixtures / c.tree / "sys");
        EXPECT_EQ(backlight.device() ? std::optional(backlight.device()->filename().string()) : std::nullopt, c.device)
            << c.tree;
        EXPECT_EQ(backlight.canSetBrightness(), c.device.has_value()) << c.tree;
        EXPECT_EQ(backlight.brightness(1), c.level) << c.tree;
    }
}

TEST(LinuxBacklight, WritesTheNearestStepOfTheDevice) {
    TemporaryFolder folder;
    std::filesystem::copy(kFixtures / "laptop", folder.path(), std::filesystem::copy_options::recursive);
    LinuxBacklight backlight(folder.path() / "sys");
    const auto brightnessFile = folder.path() / "sys/class/backlight/acpi_video0/brightness";
    struct Case {
        float level;
        std::string written;
    };
    const Case cases[] = {{0.34F, "3"}, {0.36F, "4"}, {1.3F, "10"}, {-0.2F, "0"}};
    for (const Case& c : cases) {
        backlight.setBrightness(1, c.level);
        EXPECT_EQ(readBytes(brightnessFile), c.written) << c.level;
    }
}

}  // namespace
}  // namespace orv
