#include "Power/BatteryFigures.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {
namespace {

TEST(BatteryFigures, PercentIsZeroToHundredOrNone) {
    struct Case {
        const char* name;
        BatteryFigures battery;
        std::optional<std::int64_t> percent;
    };
    const Case cases[] = {
        {"the battery's own figure", {.capacityPercent = 73, .chargeNow = 10, .chargeFull = 100}, 73},
        {"empty", {.capacityPercent = 0}, 0},
        {"full", {.capacityPercent = 100}, 100},
        {"a capacity past 100 is no percentage", {.capacityPercent = 250}, std::nullopt},
        {"nor is a negative one", {.capacityPercent = -1}, std::nullopt},
        {"a capacity out of range leaves the charge to tell",
         {.capacityPercent = 250, .chargeNow = 2500000, .chargeFull = 5000000},
         50},
        {"5 of 7 rounds to 71", {.chargeNow = 5, .chargeFull = 7}, 71},
        {"energy when there is no charge", {.energyNow = 38520000, .energyFull = 45030000}, 86},
        {"a little over full is full", {.chargeNow = 120, .chargeFull = 100}, 100},
        {"a wrapped counter is full, not an overflow", {.chargeNow = 9223372036854775807.0, .chargeFull = 50}, 100},
        {"no full charge", {.chargeNow = 10, .chargeFull = 0}, std::nullopt},
        {"a negative charge", {.chargeNow = -10, .chargeFull = 100}, std::nullopt},
        {"nothing at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chargePercent(c.battery), c.percent) << c.name;
    }
}

TEST(BatteryFigures, SeveralBatteriesAddUpWhatAddsUp) {
    const BatteryFigures inUse{.capacityPercent = 83,
                               .chargeNow = 4000000,
                               .chargeFull = 5000000,
                               .chargeFullDesign = 5200000,
                               .currentNow = -1500000,
                               .voltageNow = 12000000,
                               .timeToEmptySeconds = 9600,
                               .cycleCount = 212,
                               .temperatureTenths = 312};
    const BatteryFigures idle{.capacityPercent = 7,
                              .chargeNow = 300000,
                              .chargeFull = 4300000,
                              .chargeFullDesign = 4400000,
                              .currentNow = -100000,
                              .voltageNow = 10000000,
                              .cycleCount = 97};
    EXPECT_EQ(combinedBatteries({inUse}), inUse);
    EXPECT_EQ(combinedBatteries({}), BatteryFigures{});

    // Each pack's power at its own voltage: 18 W and 1 W.
    const BatteryFigures both = combinedBatteries({inUse, idle});
    EXPECT_EQ(both, (BatteryFigures{.chargeNow = 4300000,
                                    .chargeFull = 9300000,
                                    .chargeFullDesign = 9600000,
                                    .currentNow = -1600000,
                                    .powerNow = -19000000}));
    EXPECT_EQ(chargePercent(both), 46);

    // A figure one battery lacks, or gives in another unit, is no sum at all.
    const BatteryFigures energyPack{.energyNow = 20000000, .energyFull = 24000000, .powerNow = -6000000};
    const BatteryFigures mixed = combinedBatteries({inUse, energyPack});
    EXPECT_EQ(mixed.chargeNow, std::nullopt);
    EXPECT_EQ(mixed.energyNow, std::nullopt);
    EXPECT_EQ(chargePercent(mixed), std::nullopt);
    EXPECT_EQ(mixed.powerNow, -24000000);
    EXPECT_EQ(mixed.currentNow, std::nullopt);
}

TEST(BatteryFigures, ExternalPowerAndStateFromTheStatuses) {
    using Status = BatteryStatus;
    enum class Adapter { none, offline, online };
    struct Case {
        const char* name;
        std::vector<Status> batteries;
        Adapter adapter;
        PowerSourceState expected;
    };
    const Case cases[] = {
        {"charging without an adapter entry", {Status::charging}, Adapter::none, {true, ChargeState::charging}},
        {"full without an adapter entry", {Status::full}, Adapter::none, {true, ChargeState::charged}},
        {"held back without an adapter entry", {Status::notCharging}, Adapter::none, {true, ChargeState::acIdle}},
        {"full just after the adapter went", {Status::full}, Adapter::offline, {false, ChargeState::discharging}},
        {"draining on a weak adapter", {Status::discharging}, Adapter::online, {true, ChargeState::acIdle}},
        {"the kernel's unknown on the adapter", {Status::unreported}, Adapter::online, {true, ChargeState::acIdle}},
        {"the kernel's unknown on battery", {Status::unreported}, Adapter::offline, {false, ChargeState::discharging}},
        {"a status the kernel never writes", {Status::unrecognized}, Adapter::online, {true, ChargeState::unknown}},
        {"one pack drains, the other waits",
         {Status::discharging, Status::unreported},
         Adapter::offline,
         {false, ChargeState::discharging}},
        {"one pack drains, the other is full",
         {Status::full, Status::discharging},
         Adapter::none,
         {false, ChargeState::discharging}},
        {"one pack charges, the other is full",
         {Status::full, Status::charging},
         Adapter::online,
         {true, ChargeState::charging}},
        {"both full", {Status::full, Status::full}, Adapter::online, {true, ChargeState::charged}},
        {"one full, one held back", {Status::full, Status::notCharging}, Adapter::online, {true, ChargeState::acIdle}},
        {"one full, one unrecognized",
         {Status::full, Status::unrecognized},
         Adapter::online,
         {true, ChargeState::unknown}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(powerSourceState(c.batteries, c.adapter == Adapter::online, c.adapter != Adapter::none), c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace orv
