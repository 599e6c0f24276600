#include "Power/PowerMonitor.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

// A machine whose files the test can change between readings.
class PowerMonitorTest : public testing::Test {
protected:
    void useMachine(const char* tree) {
        fs::copy(fs::path(ORV_POWER_FIXTURES) / tree, folder.path(), fs::copy_options::recursive);
    }
    void setFile(const char* relative, const char* value) { writeBytes(folder.path() / relative, value); }
    Subscription record(PowerMonitor& monitor) {
        return monitor.subscribe([this](const PowerSnapshot& snapshot) { published.push_back(snapshot); });
    }

    TemporaryFolder folder;
    PowerSupplyTree tree{folder.path()};
    ManualMainQueue queue;
    std::vector<PowerSnapshot> published;
};

TEST_F(PowerMonitorTest, PublishesOnlyReadingsThatChange) {
    useMachine("charging");
    PowerMonitor monitor(queue, tree);
    const Subscription subscription = record(monitor);
    EXPECT_TRUE(published.empty()) << "constructing reads nothing";

    monitor.start();
    ASSERT_EQ(published.size(), 1u) << "starting reads at once";
    EXPECT_EQ(published.back().percentage, 62);

    queue.advance(PowerMonitor::kPollInterval * 3);
    EXPECT_EQ(published.size(), 1u) << "unchanged readings publish nothing";

    setFile("class/power_supply/BAT0/capacity", "63\n");
    queue.advance(PowerMonitor::kPollInterval - 0.1);
    EXPECT_EQ(published.size(), 1u) << "no reading before the interval";
    queue.advance(0.1);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published.back().percentage, 63);
    EXPECT_EQ(monitor.snapshot().get(), published.back());

    setFile("class/power_supply/AC/online", "0\n");
    setFile("class/power_supply/BAT0/status", "Discharging\n");
    queue.advance(PowerMonitor::kPollInterval);
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published.back().state, ChargeState::discharging);
}

TEST_F(PowerMonitorTest, AChangeOfOnePortsChargingPublishes) {
    useMachine("usb-c");
    PowerMonitor monitor(queue, tree);
    const Subscription subscription = record(monitor);
    monitor.start();
    ASSERT_EQ(published.size(), 1u);
    ASSERT_TRUE(published.back().ports.at(0).isCharging);

    // The charger moves to the other port.
    fs::rename(folder.path() / "class/typec/port0-partner", folder.path() / "class/typec/port1-partner");
    queue.advance(PowerMonitor::kPollInterval);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_FALSE(published.back().ports.at(0).isCharging);
    EXPECT_TRUE(published.back().ports.at(1).isCharging);
}

TEST_F(PowerMonitorTest, AMachineWithoutBatteryPublishesNothing) {
    useMachine("desktop");
    PowerMonitor monitor(queue, tree);
    const Subscription subscription = record(monitor);
    monitor.start();
    queue.advance(PowerMonitor::kPollInterval * 2);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(monitor.snapshot().get(), PowerSnapshot::empty());
}

TEST_F(PowerMonitorTest, StoppingOrDestroyingEndsThePolling) {
    useMachine("charging");
    {
        PowerMonitor monitor(queue, tree);
        const Subscription subscription = record(monitor);
        monitor.start();
        monitor.start();
        EXPECT_EQ(queue.pendingCount(), 1u) << "a second start keeps one timer";
        monitor.stop();
        EXPECT_EQ(queue.pendingCount(), 0u);

        setFile("class/power_supply/BAT0/capacity", "70\n");
        queue.advance(PowerMonitor::kPollInterval * 2);
        EXPECT_EQ(published.size(), 1u);

        monitor.start();
        EXPECT_EQ(published.size(), 2u) << "a restart reads at once";
    }
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_EQ(queue.advance(PowerMonitor::kPollInterval * 2), 0u);
}

TEST_F(PowerMonitorTest, AnObserverMayStopTheMonitorWhileItPublishes) {
    useMachine("charging");
    PowerMonitor monitor(queue, tree);
    monitor.start();
    const Subscription subscription = monitor.subscribe([&](const PowerSnapshot&) { monitor.stop(); });
    setFile("class/power_supply/BAT0/capacity", "64\n");
    queue.advance(PowerMonitor::kPollInterval);
    EXPECT_EQ(monitor.snapshot().get().percentage, 64);
    EXPECT_EQ(queue.pendingCount(), 0u);
}

}  // namespace
}  // namespace orv
