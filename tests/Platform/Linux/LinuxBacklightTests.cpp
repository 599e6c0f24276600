#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Linux/LinuxBacklight.hpp"

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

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
        EXPECT_FALSE(backlight.needsPermission()) << c.tree;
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
    const Case cases[] = {{0.34F, "3"}, {0.36F, "4"}, {1.3F, "10"}, {-0.2F, "1"}};
    for (const Case& c : cases) {
        backlight.setBrightness(1, c.level);
        EXPECT_EQ(readBytes(brightnessFile), c.written) << c.level;
    }
}

// Step 0 switches many panels off: the lowest level keeps the light on and leaves the rest of the dimming to
// the gamma.
TEST(LinuxBacklight, NeverWritesAStepBelowTheLowestThatLights) {
    struct Case {
        float level;
        std::uint64_t maximum;
        std::uint64_t step;
    };
    const Case cases[] = {
        {0.0F, 1000, 10},
        {0.004F, 1000, 10},
        {-1.0F, 1000, 10},
        {std::numeric_limits<float>::quiet_NaN(), 1000, 10},
        {0.02F, 1000, 20},
        {0.842F, 1000, 842},
        {1.0F, 1000, 1000},
        // A short range still keeps step 1, however small 1 % of it is.
        {0.0F, 10, 1},
        {0.0F, 150, 2},
        {0.0F, 1, 1},
        {2.0F, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinuxBacklight::step(c.level, c.maximum), c.step) << c.level << " of " << c.maximum;
    }
}

// Root may write any file, so the refusal is seen by a user the system gives no more than others.
TEST(LinuxBacklight, WhereTheSystemRefusesTheWriteItNeedsPermissionAndWritesNothing) {
    constexpr uid_t kNobody = 65534;
    TemporaryFolder folder;
    std::filesystem::copy(kFixtures / "laptop", folder.path(), std::filesystem::copy_options::recursive);
    const auto brightnessFile = folder.path() / "sys/class/backlight/acpi_video0/brightness";
    using std::filesystem::perms;
    std::filesystem::permissions(brightnessFile, perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(folder.path(),
                                 perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
                                 std::filesystem::perm_options::add);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                ::_exit(2);
            }
            LinuxBacklight backlight(folder.path() / "sys");
            backlight.setBrightness(1, 0.2F);
            const bool refused =
                !backlight.canSetBrightness() && backlight.needsPermission() && backlight.brightness(1) == 0.7F;
            ::_exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LinuxBacklight, WritesLevelsOfTheLargestMaximumAsWholeUnsignedSteps) {
    TemporaryFolder folder;
    const auto device = folder.path() / "sys/class/backlight/panel";
    std::filesystem::create_directories(device);
    writeBytes(device / "type", "raw\n");
    writeBytes(device / "max_brightness", "18446744073709551615\n");
    writeBytes(device / "brightness", "0\n");
    LinuxBacklight backlight(folder.path() / "sys");
    struct Case {
        float level;
        std::string written;
    };
    const Case cases[] = {{1.0F, "18446744073709551615"}, {0.5F, "9223372036854775808"}, {0.0F, "184467440737095520"}};
    for (const Case& c : cases) {
        backlight.setBrightness(1, c.level);
        EXPECT_EQ(readBytes(device / "brightness"), c.written) << c.level;
    }
}

}  // namespace
}  // namespace orv
