#include "App/DisplayServices.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace orv {
namespace {

constexpr DisplayId kStudio = 2;

// Tells which threads the displays are read on.
class ThreadRecording {
public:
    std::set<std::thread::id> threads() const {
        const std::lock_guard guard(lock_);
        return threads_;
    }

protected:
    void note() const {
        const std::lock_guard guard(lock_);
        threads_.insert(std::this_thread::get_id());
    }

private:
    mutable std::mutex lock_;
    mutable std::set<std::thread::id> threads_;
};

class RecordedChannels final : public DisplayI2CChannels, public ThreadRecording {
public:
    explicit RecordedChannels(SimDisplays& displays) : channels_(displays) {}
    std::shared_ptr<DisplayI2CChannel> channel(DisplayId display) override {
        note();
        return channels_.channel(display);
    }

private:
    SimDisplayI2CChannels channels_;
};

class RecordedModes final : public DisplayModes, public ThreadRecording {
public:
    explicit RecordedModes(SimDisplays& displays) : modes_(displays) {}
    std::optional<std::vector<DisplayMode>> allModes(DisplayId display) override {
        note();
        return modes_.allModes(display);
    }
    std::optional<DisplayMode> currentMode(DisplayId display) override { return modes_.currentMode(display); }
    bool setModePermanently(DisplayId display, const DisplayMode& mode) override {
        return modes_.setModePermanently(display, mode);
    }

private:
    SimDisplayModes modes_;
};

class DisplayServicesTest : public ::testing::Test {
protected:
    DisplayServicesTest() { displays.addUsualDesk(); }

    DisplayPlatform platform(bool readsRowsInBackground) {
        return {.screens = screens,
                .modes = modes,
                .builtin = builtin,
                .i2c = channels,
                .tables = tables,
                .overlays = overlays,
                .grayscale = grayscale,
                .ddcWait = [this](std::chrono::milliseconds pause) { displays.wait(pause); },
                .readsRowsInBackground = readsRowsInBackground,
                .hasGrayscaleMode = true};
    }

    SimTime time;
    SimDisplays displays;
    SimDisplayScreens screens{displays};
    RecordedModes modes{displays};
    SimBuiltinBrightness builtin{displays};
    RecordedChannels channels{displays};
    SimGammaTables tables{displays};
    SimBoostOverlays overlays{displays};
    SimGrayscale grayscale{displays};
    NotificationCenter notifications;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
};

// The DDC queue owns the buses and the channels it found; a search from the menu's thread would race it.
TEST_F(DisplayServicesTest, TheStatusMenuAsksWhetherAMonitorTakesDdcOnTheDdcQueue) {
    DisplayServices services(platform(false), settings, notifications, time.mainQueue());
    EXPECT_TRUE(services.isBrightnessControllable(kStudio));
    ASSERT_FALSE(channels.threads().empty());
    EXPECT_FALSE(channels.threads().contains(std::this_thread::get_id()));
}

TEST_F(DisplayServicesTest, RowsAreReadOnAThreadOfTheirOwnWhereThePlatformAsksAndPublishedOnTheMainQueue) {
    DisplayServices services(platform(true), settings, notifications, time.mainQueue());
    const auto controller = services.makeBrightnessController(texts, time.clock(), {"MacBook Pro", "Mac15,3"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (controller->isLoading.get() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        time.mainQueue().drain();
    }
    EXPECT_EQ(controller->displays.get().size(), 4U);
    ASSERT_FALSE(modes.threads().empty());
    EXPECT_FALSE(modes.threads().contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace orv
