#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SystemLanguages.hpp"
#include "UI/StatusMenu/BatteryRowText.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct BatteryDesk {
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    BatteryRowText row{texts};
};

PowerSnapshot reading(ChargeState state, std::optional<std::int64_t> percentage) {
    return PowerSnapshot{.isBatteryPresent = true, .percentage = percentage, .state = state};
}

TEST(BatteryRowText, ReadingsByState) {
    const auto with = [](PowerSnapshot snapshot, auto change) {
        change(snapshot);
        return snapshot;
    };
    const struct {
        PowerSnapshot snapshot;
        const char* expected;
    } cases[] = {
        {with(reading(ChargeState::charging, 80),
              [](auto& s) {
                  s.powerWatts = 45.4;
                  s.adapterWatts = 96;
                  s.timeToFullMinutes = 95;
              }),
         "80% · 45 W / 96 W · 1:35"},
        {with(reading(ChargeState::charging, 80), [](auto& s) { s.adapterWatts = 96; }), "80% · 96 W"},
        {with(reading(ChargeState::charging, 80), [](auto& s) { s.powerWatts = 30; }), "80% · 30 W"},
        // No minutes, or none worth showing, while still settling.
        {with(reading(ChargeState::charging, 80),
              [](auto& s) {
                  s.timeToFullMinutes = 0;
                  s.isEstimateSettling = true;
              }),
         "80% · Calculating…"},
        {with(reading(ChargeState::charged, 100), [](auto& s) { s.adapterWatts = 96; }), "100% · 96 W · Fully charged"},
        {reading(ChargeState::charged, 100), "100% · Fully charged"},
        {with(reading(ChargeState::acIdle, 79), [](auto& s) { s.adapterWatts = 65; }), "79% · 65 W"},
        {with(reading(ChargeState::discharging, 35),
              [](auto& s) {
                  s.powerWatts = 12.2;
                  s.isEstimateSettling = true;
              }),
         "35% · 12 W · Calculating…"},
        {with(reading(ChargeState::discharging, 35), [](auto& s) { s.timeToEmptyMinutes = 605; }), "35% · 10:05"},
        // Settling means nothing outside charging and discharging.
        {with(reading(ChargeState::unknown, 50),
              [](auto& s) {
                  s.powerWatts = 5;
                  s.isEstimateSettling = true;
              }),
         "50%"},
        // A battery whose charge could not be read shows a dash, never a made-up number.
        {with(reading(ChargeState::discharging, std::nullopt), [](auto& s) { s.isEstimateSettling = true; }),
         "— · Calculating…"},
    };
    for (const auto& c : cases) {
        BatteryDesk desk;
        EXPECT_EQ(desk.row.text(c.snapshot), c.expected);
    }
}

TEST(BatteryRowText, PowerIsSmoothedUntilTheReadingStopsMoving) {
    BatteryDesk desk;
    PowerSnapshot charging = reading(ChargeState::charging, 50);
    const struct {
        std::optional<double> watts;
        ChargeState state;
        const char* expected;
    } steps[] = {
        {40, ChargeState::charging, "50% · 40 W"},
        {50, ChargeState::charging, "50% · 44 W"},
        // A charged reading forgets the smoothing; the next charge starts from its own first reading.
        {50, ChargeState::charged, "50% · Fully charged"},
        {60, ChargeState::charging, "50% · 60 W"},
        // So does a reading without power.
        {std::nullopt, ChargeState::discharging, "50%"},
        {20, ChargeState::discharging, "50% · 20 W"},
    };
    for (const auto& step : steps) {
        charging.powerWatts = step.watts;
        charging.state = step.state;
        EXPECT_EQ(desk.row.text(charging), step.expected);
    }
}

}  // namespace
}  // namespace orv
