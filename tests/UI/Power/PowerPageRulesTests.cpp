#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Power/PowerPageRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

class PowerPageRulesTest : public ::testing::Test {
protected:
    // A battery that reports everything the page can show.
    static PowerSnapshot fullReading() {
        PowerSnapshot snapshot;
        snapshot.isBatteryPresent = true;
        snapshot.percentage = 45;
        snapshot.state = ChargeState::charging;
        snapshot.powerWatts = 12.34;
        snapshot.timeToFullMinutes = 72;
        snapshot.voltageVolts = 12.345;
        snapshot.amperageMilliAmps = -1234;
        snapshot.adapterWatts = 65;
        snapshot.temperatureCelsius = 31.25;
        snapshot.cycleCount = 212;
        snapshot.maxCapacityMAh = 4382;
        snapshot.designCapacityMAh = 4800;
        return snapshot;
    }

    const LocalizedBundle& texts(const std::string& language) {
        defaults_.set(kUILanguageKey, language);
        return texts_;
    }

    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(PowerPageRulesTest, BadgeFollowsTheStateAndTurnsRedAtTwentyPercent) {
    struct Case {
        ChargeState state;
        std::optional<int> percentage;
        PowerBadge badge;
    };
    const std::vector<Case> cases = {
        {ChargeState::charging, 5, {"Charging", OVBadgeTone::green}},
        {ChargeState::charged, 100, {"Charged", OVBadgeTone::green}},
        {ChargeState::acIdle, 80, {"On AC", OVBadgeTone::blue}},
        {ChargeState::discharging, 21, {"On battery", OVBadgeTone::amber}},
        {ChargeState::discharging, 20, {"On battery", OVBadgeTone::red}},
        // Without a charge reading the battery is not known to be low.
        {ChargeState::discharging, std::nullopt, {"On battery", OVBadgeTone::amber}},
        {ChargeState::unknown, 50, {"—", OVBadgeTone::neutral}},
    };
    for (const Case& test : cases) {
        PowerSnapshot snapshot;
        snapshot.state = test.state;
        snapshot.percentage = test.percentage;
        EXPECT_EQ(chargeStatusBadge(snapshot), test.badge) << test.badge.text << " " << test.percentage.value_or(-1);
    }
}

TEST_F(PowerPageRulesTest, EstimatesShowOnlyWhatTheStateMakesMeaningful) {
    struct Case {
        const char* name;
        ChargeState state;
        bool timeToFull;
        bool voltage;
        std::vector<std::string> titles;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases = {
        {"charging",
         ChargeState::charging,
         true,
         true,
         {"Charge time", "Battery life", "Live wattage", "Full-charge capacity"},
         {"1 h 12 min", "—", "12.3 W", "54 Wh"}},
        {"charging, no estimate yet",
         ChargeState::charging,
         false,
         true,
         {"Charge time", "Battery life", "Live wattage", "Full-charge capacity"},
         {"Calculating…", "—", "12.3 W", "54 Wh"}},
        // A charged battery is full whatever time the driver still reports.
        {"charged",
         ChargeState::charged,
         true,
         true,
         {"Charge time", "Battery life", "Live wattage", "Full-charge capacity"},
         {"Full", "—", "12.3 W", "54 Wh"}},
        {"on battery, no voltage",
         ChargeState::discharging,
         true,
         false,
         {"Charge time", "Battery life", "Power draw", "Full-charge capacity"},
         {"—", "3 h 5 min", "12.3 W", "4382 mAh"}},
        {"on AC",
         ChargeState::acIdle,
         true,
         true,
         {"Charge time", "Battery life", "Live wattage", "Full-charge capacity"},
         {"—", "—", "12.3 W", "54 Wh"}},
    };
    for (const Case& test : cases) {
        PowerSnapshot snapshot = fullReading();
        snapshot.state = test.state;
        snapshot.timeToEmptyMinutes = 185;
        if (!test.timeToFull) {
            snapshot.timeToFullMinutes.reset();
        }
        if (!test.voltage) {
            snapshot.voltageVolts.reset();
        }
        std::vector<std::string> titles;
        std::vector<std::string> values;
        for (const EstimateCell& cell : estimateCells(snapshot, texts("en"), ".")) {
            titles.push_back(cell.title);
            values.push_back(cell.value);
        }
        EXPECT_EQ(titles, test.titles) << test.name;
        EXPECT_EQ(values, test.values) << test.name;
    }
}

// A battery that counts energy shows the watt-hours it reports, whatever the voltage; its capacity has no mAh
// to pair them with, so that row goes.
TEST_F(PowerPageRulesTest, AnEnergyBatteryShowsItsOwnWattHours) {
    PowerSnapshot snapshot = fullReading();
    snapshot.maxCapacityMAh.reset();
    snapshot.designCapacityMAh.reset();
    snapshot.maxEnergyWattHours = 50.89;
    snapshot.designEnergyWattHours = 57.02;
    EXPECT_EQ(estimateCells(snapshot, texts("en"), ".").back().value, "51 Wh");
    const std::vector<DetailRow> rows = powerDetailRows(snapshot, texts("en"), ".");
    EXPECT_EQ(rows.back(), (DetailRow{"Battery health", "89 %"}));
}

TEST_F(PowerPageRulesTest, CapacityWithoutAnyReadingIsADash) {
    PowerSnapshot snapshot = fullReading();
    snapshot.maxCapacityMAh.reset();
    EXPECT_EQ(estimateCells(snapshot, texts("en"), ".").back().value, "—");
}

TEST_F(PowerPageRulesTest, ChipsShowKnownWattagesAndMarkAShortMinimum) {
    struct Case {
        ChargerAdvice advice;
        std::vector<PowerBadge> chips;
    };
    const std::vector<Case> cases = {
        {{ChargerAdviceStatus::adapterOK, 96, 67, 96},
         {{"96 W connected", OVBadgeTone::neutral},
          {"67 W minimum", OVBadgeTone::neutral},
          {"96 W fast charge", OVBadgeTone::neutral}}},
        {{ChargerAdviceStatus::lowWattage, 30, 67, std::nullopt},
         {{"30 W connected", OVBadgeTone::neutral}, {"67 W minimum", OVBadgeTone::amber}}},
        {{ChargerAdviceStatus::reservePower, std::nullopt, 67, std::nullopt}, {{"67 W minimum", OVBadgeTone::amber}}},
        {{ChargerAdviceStatus::noCharger, std::nullopt, 67, 96},
         {{"67 W minimum", OVBadgeTone::neutral}, {"96 W fast charge", OVBadgeTone::neutral}}},
        {{ChargerAdviceStatus::wattageUnknown, std::nullopt, std::nullopt, std::nullopt}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(wattageChips(test.advice, texts("en")), test.chips) << static_cast<int>(test.advice.status);
    }
    // The translated format keeps the number where the translation puts it.
    EXPECT_EQ(wattageChips({ChargerAdviceStatus::lowWattage, std::nullopt, 67, std::nullopt}, texts("ru")),
              (std::vector<PowerBadge>{{"минимум 67 Вт", OVBadgeTone::amber}}));
}

TEST_F(PowerPageRulesTest, DetailRowsShowEachKnownReadingWithTheLocaleSeparator) {
    const std::vector<DetailRow> all = {
        {"Voltage", "12,35 V"},           {"Current", "-1,23 A"}, {"Adapter", "65 W"},
        {"Temperature", "31,2 °C"},       {"Cycle count", "212"}, {"Battery health", "91 %"},
        {"Capacity", "54 Wh · 4382 mAh"},
    };
    EXPECT_EQ(powerDetailRows(fullReading(), texts("en"), ","), all);

    // Capacity needs the voltage to turn milliampere-hours into watt-hours; without it the row goes.
    PowerSnapshot sparse = fullReading();
    sparse.voltageVolts.reset();
    sparse.amperageMilliAmps.reset();
    sparse.adapterWatts.reset();
    sparse.temperatureCelsius.reset();
    sparse.designCapacityMAh.reset();
    EXPECT_EQ(powerDetailRows(sparse, texts("en"), "."), (std::vector<DetailRow>{{"Cycle count", "212"}}));
    EXPECT_TRUE(powerDetailRows(PowerSnapshot::empty(), texts("en"), ".").empty());
}

}  // namespace
}  // namespace orv
