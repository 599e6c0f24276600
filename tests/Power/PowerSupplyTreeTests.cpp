#include "Power/PowerSupplyTree.hpp"
#include "Power/SysfsValues.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace orv {
namespace {

const std::filesystem::path kFixtures = ORV_POWER_FIXTURES;

BatteryPort usbC(std::int64_t index, bool connected, bool charging) {
    return {.id = "USB-C@" + std::to_string(index),
            .kind = BatteryPort::Kind::usbC,
            .index = index,
            .side = BatteryPort::Side::left,
            .isConnected = connected,
            .isCharging = charging};
}

TEST(PowerSupplyTree, ReadsEachMachineIntoItsSnapshot) {
    struct Case {
        const char* tree;
        PowerSnapshot expected;
    };
    const Case cases[] = {
        {"charging",
         {.isBatteryPresent = true,
          .percentage = 62,
          .state = ChargeState::charging,
          .isExternalConnected = true,
          .powerWatts = 25.2,
          .timeToFullMinutes = 57,
          .voltageVolts = 12.6,
          .amperageMilliAmps = 2000,
          .cycleCount = 143,
          .temperatureCelsius = 31.2,
          .currentCapacityMAh = 3100,
          .maxCapacityMAh = 5000,
          .designCapacityMAh = 5200}},
        // The wireless mouse's battery beside the laptop's is not the machine's.
        {"discharging",
         {.isBatteryPresent = true,
          .percentage = 48,
          .state = ChargeState::discharging,
          .powerWatts = 11.4 * 1200 / 1000,
          .timeToEmptyMinutes = 120,
          .voltageVolts = 11.4,
          .amperageMilliAmps = 1200,
          .cycleCount = 310,
          .currentCapacityMAh = 2400,
          .maxCapacityMAh = 5000,
          .designCapacityMAh = 5000}},
        // The driver's own time is taken as it is; the charger's watts come from its voltage and current.
        {"usb-c",
         {.isBatteryPresent = true,
          .percentage = 80,
          .state = ChargeState::charging,
          .isExternalConnected = true,
          .ports = {usbC(1, true, true), usbC(2, false, false)},
          .powerWatts = 13.1 * 2500 / 1000,
          .timeToFullMinutes = 45,
          .voltageVolts = 13.1,
          .amperageMilliAmps = 2500,
          .adapterWatts = 65,
          .cycleCount = 57,
          .currentCapacityMAh = 4000,
          .maxCapacityMAh = 5000,
          .designCapacityMAh = 5400}},
        {"desktop", PowerSnapshot::empty()},
        // Energy stays in the watt-hours the battery counts: 38.52 Wh over 8.45 W is 274 minutes. The current is
        // the power at the present voltage.
        {"energy",
         {.isBatteryPresent = true,
          .percentage = 85,
          .state = ChargeState::discharging,
          .powerWatts = 8.45,
          .timeToEmptyMinutes = 274,
          .voltageVolts = 11.89,
          .amperageMilliAmps = 711,
          .cycleCount = 0,
          .currentEnergyWattHours = 38.52,
          .maxEnergyWattHours = 45.03,
          .designEnergyWattHours = 57.02}},
        // Two batteries are one reading: 21.6 of 46.96 Wh at 6 W. Voltages, cycles and the capacity files of
        // each pack do not add up, so none is shown.
        {"two-batteries",
         {.isBatteryPresent = true,
          .percentage = 46,
          .state = ChargeState::discharging,
          .powerWatts = 6.0,
          .timeToEmptyMinutes = 216,
          .amperageMilliAmps = 492,
          .currentEnergyWattHours = 21.6,
          .maxEnergyWattHours = 46.96,
          .designEnergyWattHours = 49.2}},
        // A capacity of 250 is no percentage, and a status the kernel never writes claims no state.
        {"unrecognized-status", {.isBatteryPresent = true}},
        // Without any adapter entry, a battery that is full or held back is on external power.
        {"full-without-adapter",
         {.isBatteryPresent = true, .percentage = 100, .state = ChargeState::charged, .isExternalConnected = true}},
        {"not-charging-without-adapter",
         {.isBatteryPresent = true, .percentage = 80, .state = ChargeState::acIdle, .isExternalConnected = true}},
        // A charge far past the full one counts as full, whatever its size.
        {"wrapped-charge",
         {.isBatteryPresent = true,
          .percentage = 100,
          .state = ChargeState::discharging,
          .isEstimateSettling = true,
          .maxCapacityMAh = 0}},
        // Numbers with spaces, signs, exponents, hex or past 64 bits are no numbers at all.
        {"garbage",
         {.isBatteryPresent = true,
          .state = ChargeState::charging,
          .isExternalConnected = true,
          .isEstimateSettling = true}},
    };
    for (const Case& c : cases) {
        const PowerSnapshot read = PowerSupplyTree(kFixtures / c.tree).read();
        EXPECT_EQ(read, c.expected) << c.tree;
        // Doubles computed the same way compare equal; these make a mismatch readable.
        EXPECT_EQ(read.percentage, c.expected.percentage) << c.tree;
        EXPECT_EQ(read.state, c.expected.state) << c.tree;
        EXPECT_EQ(read.powerWatts, c.expected.powerWatts) << c.tree;
        EXPECT_EQ(read.timeToFullMinutes, c.expected.timeToFullMinutes) << c.tree;
        EXPECT_EQ(read.timeToEmptyMinutes, c.expected.timeToEmptyMinutes) << c.tree;
        EXPECT_EQ(read.currentCapacityMAh, c.expected.currentCapacityMAh) << c.tree;
        EXPECT_EQ(read.amperageMilliAmps, c.expected.amperageMilliAmps) << c.tree;
    }
}

TEST(PowerSupplyTree, MissingRootReadsAsEmpty) {
    EXPECT_EQ(PowerSupplyTree(kFixtures / "no-such-machine").read(), PowerSnapshot::empty());
}

TEST(SysfsValues, TakesOnlyWholeDecimalIntegers) {
    struct Case {
        const char* bytes;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"42\n", 42},
        {"-1500000\n", -1500000},
        {"9223372036854775807\n", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808\n", std::nullopt},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"42\n\n", std::nullopt},
        {" 42", std::nullopt},
        {"+42", std::nullopt},
        {"4 2", std::nullopt},
        {"42.0", std::nullopt},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        writeBytes(folder.path() / "value", c.bytes);
        EXPECT_EQ(SysfsValues::integer(folder.path() / "value"), c.expected) << '"' << c.bytes << '"';
    }
    writeBytes(folder.path() / "value", std::string(300, '1'));
    EXPECT_EQ(SysfsValues::text(folder.path() / "value"), std::nullopt);
    EXPECT_EQ(SysfsValues::integer(folder.path() / "missing"), std::nullopt);
}

}  // namespace
}  // namespace orv
