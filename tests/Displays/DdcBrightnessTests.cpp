#include "Displays/DdcBrightness.hpp"
#include "Displays/UsualDesk.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimDisplays.hpp"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes setFrame(std::uint16_t value) {
    return {0x84,
            0x03,
            0x10,
            static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value),
            static_cast<std::uint8_t>(0xA8 ^ (value >> 8) ^ (value & 0xFF))};
}

std::vector<Bytes> setFrames(const std::vector<Bytes>& writes) {
    std::vector<Bytes> frames;
    for (const Bytes& write : writes) {
        if (write.size() == 6) {
            frames.push_back(write);
        }
    }
    return frames;
}

class DdcBrightnessTest : public ::testing::Test {
protected:
    DdcBrightnessTest() { displays.addUsualDesk(); }

    SimMonitorDdc& monitor(DisplayId id) { return *displays.find(id)->ddc; }
    std::optional<float> read(DisplayId id) {
        return ddc.sync([&] { return ddc.readExternalBrightness(id); });
    }
    // Waits until everything queued so far has run.
    void drain() {
        ddc.sync([] { return 0; });
    }

    SimDisplays displays;
    SimDisplayScreens screens{displays};
    SimDisplayI2CChannels channels{displays};
    std::function<void(std::chrono::milliseconds)> onWait = [](std::chrono::milliseconds) {};
    DdcBrightness ddc{channels, screens, [this](std::chrono::milliseconds pause) {
                          displays.wait(pause);
                          onWait(pause);
                      }};
};

TEST_F(DdcBrightnessTest, ReadsEachKindOfMonitor) {
    monitor(kWall).luminance = 25;
    monitor(kWall).luminanceMaximum = 50;
    struct Case {
        DisplayId display;
        std::optional<float> expected;
    };
    const Case cases[] = {{kPanel, std::nullopt}, {kStudio, 0.7F}, {kOffice, std::nullopt}, {kWall, 0.5F}};
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.display), c.expected) << c.display;
    }
}

TEST_F(DdcBrightnessTest, AMonitorTooSlowForThePauseGivesNoReading) {
    monitor(kWall).replyTime = std::chrono::milliseconds(41);
    EXPECT_EQ(read(kWall), std::nullopt);
}

TEST_F(DdcBrightnessTest, AReadingAboveItsMaximumCountsAsFull) {
    // Set the register behind the monitor's back: some report a current value past their own maximum.
    monitor(kStudio).luminanceMaximum = 80;
    monitor(kStudio).luminance = 80;
    EXPECT_EQ(read(kStudio), 1.0F);
}

TEST_F(DdcBrightnessTest, AZeroMaximumGivesNoReadingAndWritesAssumeAHundred) {
    monitor(kStudio).luminanceMaximum = 0;
    EXPECT_EQ(read(kStudio), std::nullopt);

    monitor(kStudio).writes.clear();
    ddc.queueExternalBrightness(0.3F, kStudio);
    drain();
    EXPECT_EQ(setFrames(monitor(kStudio).writes), (std::vector<Bytes>{setFrame(30), setFrame(30)}));
}

TEST_F(DdcBrightnessTest, LevelsAreClampedAndScaledToTheMonitorsMaximum) {
    monitor(kStudio).luminanceMaximum = 0x1000;
    struct Case {
        float level;
        std::uint16_t raw;
    };
    const Case cases[] = {{1.3F, 0x1000}, {-0.2F, 0}, {0.5F, 0x800}, {0.0001F, 0}};
    for (const Case& c : cases) {
        monitor(kStudio).writes.clear();
        ddc.queueExternalBrightness(c.level, kStudio);
        drain();
        EXPECT_EQ(setFrames(monitor(kStudio).writes), (std::vector<Bytes>{setFrame(c.raw), setFrame(c.raw)}))
            << c.level;
    }
}

TEST_F(DdcBrightnessTest, RapidMovesWhileTheQueueIsBusyAreSentAsTheNewestLevelOnly) {
    std::promise<void> entered;
    std::promise<void> release;
    auto released = release.get_future();
    bool first = true;
    onWait = [&](std::chrono::milliseconds) {
        if (std::exchange(first, false)) {
            entered.set_value();
            released.wait();
        }
    };
    ddc.queueExternalBrightness(0.1F, kWall);
    entered.get_future().wait();
    for (const float level : {0.2F, 0.35F, 0.6F, 0.9F, 0.42F}) {
        ddc.queueExternalBrightness(level, kWall);
    }
    release.set_value();
    drain();

    EXPECT_EQ(setFrames(monitor(kWall).writes),
              (std::vector<Bytes>{setFrame(10), setFrame(10), setFrame(42), setFrame(42)}));
    EXPECT_EQ(monitor(kWall).luminance, 42);
}

TEST_F(DdcBrightnessTest, TheMaximumIsAskedOnceUntilTheCachesAreCleared) {
    auto requests = [&] { return monitor(kWall).writes.size() - setFrames(monitor(kWall).writes).size(); };
    ddc.queueExternalBrightness(0.2F, kWall);
    ddc.queueExternalBrightness(0.4F, kWall);
    drain();
    ddc.queueExternalBrightness(0.6F, kWall);
    drain();
    EXPECT_EQ(requests(), 1U);

    ddc.clearCachesLater();
    ddc.queueExternalBrightness(0.8F, kWall);
    drain();
    EXPECT_EQ(requests(), 2U);
}

TEST_F(DdcBrightnessTest, ChannelsAreSearchedForExternalDisplaysUntilFound) {
    EXPECT_FALSE(ddc.sync([&] { return ddc.supportsDDC(kPanel); }));
    EXPECT_EQ(channels.searches(), 0);

    displays.find(kWall)->ddc.reset();
    EXPECT_FALSE(ddc.sync([&] { return ddc.supportsDDC(kWall); }));
    displays.find(kWall)->ddc.emplace();
    EXPECT_TRUE(ddc.sync([&] { return ddc.supportsDDC(kWall); }));
    EXPECT_TRUE(ddc.sync([&] { return ddc.supportsDDC(kWall); }));
    EXPECT_EQ(channels.searches(), 2);

    ddc.clearCachesLater();
    EXPECT_TRUE(ddc.sync([&] { return ddc.supportsDDC(kWall); }));
    EXPECT_EQ(channels.searches(), 3);
}

TEST_F(DdcBrightnessTest, ASilentMonitorIsStillWrittenToOnAHundredSteps) {
    EXPECT_TRUE(ddc.sync([&] { return ddc.supportsDDC(kOffice); }));
    ddc.queueExternalBrightness(0.5F, kOffice);
    drain();
    // Both Get attempts for the maximum, then one Set: its first write fails, so no second.
    EXPECT_EQ(monitor(kOffice).writes,
              (std::vector<Bytes>{{0x82, 0x01, 0x10, 0xAC}, {0x82, 0x01, 0x10, 0xFD}, setFrame(50)}));
}

}  // namespace
}  // namespace orv
