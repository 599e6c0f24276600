#include "Power/PowerEstimates.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PowerEstimates, DerivesTimesOnlyWhereTheSystemGaveNone) {
    struct Case {
        const char* name;
        PowerSnapshot given;
        std::optional<int> toFull;
        std::optional<int> toEmpty;
        bool settling;
    };
    const Case cases[] = {
        {"charging without current", {.state = ChargeState::charging, .isEstimateSettling = true}, {}, {}, true},
        {"charging at -1500 mA, 3000 of 4500 mAh",
         {.state = ChargeState::charging,
          .isEstimateSettling = true,
          .amperageMilliAmps = -1500,
          .currentCapacityMAh = 3000,
          .maxCapacityMAh = 4500},
         60,
         {},
         false},
        {"charging, already full",
         {.state = ChargeState::charging,
          .isEstimateSettling = true,
          .amperageMilliAmps = 1500,
          .currentCapacityMAh = 4500,
          .maxCapacityMAh = 4500},
         {},
         {},
         true},
        {"charging past a day",
         {.state = ChargeState::charging,
          .isEstimateSettling = true,
          .amperageMilliAmps = 10,
          .currentCapacityMAh = 0,
          .maxCapacityMAh = 4500},
         {},
         {},
         true},
        {"discharging at -1500 mA with 6000 mAh",
         {.state = ChargeState::discharging,
          .isEstimateSettling = true,
          .amperageMilliAmps = -1500,
          .currentCapacityMAh = 6000},
         {},
         240,
         false},
        {"discharging beyond two days",
         {.state = ChargeState::discharging,
          .isEstimateSettling = true,
          .amperageMilliAmps = -1500,
          .currentCapacityMAh = 80000},
         {},
         {},
         true},
        {"discharging, the system's own time kept",
         {.state = ChargeState::discharging,
          .timeToEmptyMinutes = 90,
          .amperageMilliAmps = -1500,
          .currentCapacityMAh = 6000},
         {},
         90,
         false},
        {"no current to speak of",
         {.state = ChargeState::discharging,
          .isEstimateSettling = true,
          .amperageMilliAmps = 0,
          .currentCapacityMAh = 6000},
         {},
         {},
         true},
        // A battery that counts energy: its watt-hours at the power it draws or takes.
        {"discharging at 8.45 W with 38.52 Wh",
         {.state = ChargeState::discharging,
          .powerWatts = 8.45,
          .isEstimateSettling = true,
          .currentEnergyWattHours = 38.52},
         {},
         274,
         false},
        {"charging at 15 W, 30 of 45 Wh",
         {.state = ChargeState::charging,
          .powerWatts = 15,
          .isEstimateSettling = true,
          .currentEnergyWattHours = 30,
          .maxEnergyWattHours = 45},
         60,
         {},
         false},
        {"idle on external power",
         {.state = ChargeState::acIdle, .amperageMilliAmps = -1500, .currentCapacityMAh = 3000, .maxCapacityMAh = 4500},
         {},
         {},
         false},
    };
    for (const Case& c : cases) {
        const PowerSnapshot filled = fillEstimates(c.given);
        EXPECT_EQ(filled.timeToFullMinutes, c.toFull) << c.name;
        EXPECT_EQ(filled.timeToEmptyMinutes, c.toEmpty) << c.name;
        EXPECT_EQ(filled.isEstimateSettling, c.settling) << c.name;
    }
}

TEST(PowerSnapshot, HealthComparesFullWithDesignCapacity) {
    struct Case {
        std::optional<int> full;
        std::optional<int> design;
        std::optional<int> health;
    };
    const Case cases[] = {
        {4500, 5000, 90},
        {4525, 5000, 91},
        {4500, 0, std::nullopt},
        {4500, std::nullopt, std::nullopt},
        {std::nullopt, 5000, std::nullopt},
        {INT32_MAX, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const PowerSnapshot snapshot{.maxCapacityMAh = c.full, .designCapacityMAh = c.design};
        EXPECT_EQ(snapshot.healthPercent(), c.health) << c.full.value_or(-1) << '/' << c.design.value_or(-1);
    }
    // A battery that counts energy compares its watt-hours.
    EXPECT_EQ((PowerSnapshot{.maxEnergyWattHours = 45.03, .designEnergyWattHours = 57.02}).healthPercent(), 79);
    EXPECT_EQ((PowerSnapshot{.maxEnergyWattHours = 45.03, .designEnergyWattHours = 0}).healthPercent(), std::nullopt);
}

}  // namespace
}  // namespace orv
