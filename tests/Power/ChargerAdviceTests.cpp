#include "Power/ChargerAdvice.hpp"
#include "MachinePowerNeeds.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Status = ChargerAdviceStatus;

PowerSnapshot onAdapter(std::optional<int> watts, ChargeState state, std::optional<std::int64_t> percentage) {
    return {.isBatteryPresent = true,
            .percentage = percentage,
            .state = state,
            .isExternalConnected = true,
            .adapterWatts = watts};
}

TEST(ChargerAdvice, TheFirstMatchingRowDecides) {
    struct Case {
        const char* name;
        PowerSnapshot snapshot;
        MachinePowerNeeds needs;
        Status status;
    };
    const MachinePowerNeeds laptop{67, 96};
    const Case cases[] = {
        {"no battery, adapter connected", {.isExternalConnected = true, .adapterWatts = 96}, laptop, Status::noBattery},
        {"on battery with a stale adapter reading",
         {.isBatteryPresent = true, .state = ChargeState::discharging, .adapterWatts = 96},
         laptop,
         Status::noCharger},
        {"adapter without watts", onAdapter(std::nullopt, ChargeState::charging, 50), laptop, Status::wattageUnknown},
        {"weak adapter charging at 50 %", onAdapter(30, ChargeState::charging, 50), laptop, Status::lowWattage},
        {"weak adapter charging at 19 %", onAdapter(30, ChargeState::charging, 19), laptop, Status::reservePower},
        {"weak adapter charging at 20 %", onAdapter(30, ChargeState::charging, 20), laptop, Status::lowWattage},
        {"weak adapter, discharging at 90 %", onAdapter(30, ChargeState::discharging, 90), laptop,
         Status::reservePower},
        {"weak adapter, idle at 100 %", onAdapter(30, ChargeState::acIdle, 100), laptop, Status::reservePower},
        {"weak adapter, charged", onAdapter(30, ChargeState::charged, 100), laptop, Status::lowWattage},
        {"adapter at the minimum, idle at 80 %", onAdapter(67, ChargeState::acIdle, 80), laptop,
         Status::chargingPaused},
        {"adapter at the minimum, idle at 94 %", onAdapter(67, ChargeState::acIdle, 94), laptop,
         Status::chargingPaused},
        {"adapter at the minimum, idle at 95 %", onAdapter(67, ChargeState::acIdle, 95), laptop, Status::adapterOK},
        {"charged at 40 %", onAdapter(67, ChargeState::charged, 40), laptop, Status::adapterOK},
        // A charge that could not be read is not taken for a low one.
        {"weak adapter charging, no charge reading", onAdapter(30, ChargeState::charging, std::nullopt), laptop,
         Status::lowWattage},
        {"adapter at the minimum, idle, no charge reading", onAdapter(67, ChargeState::acIdle, std::nullopt), laptop,
         Status::adapterOK},
        {"unknown model, tiny adapter",
         onAdapter(5, ChargeState::charging, 10),
         {std::nullopt, std::nullopt},
         Status::adapterOK},
    };
    for (const Case& c : cases) {
        const ChargerAdvice advice = ChargerAdvice::evaluate(c.snapshot, c.needs);
        EXPECT_EQ(advice.status, c.status) << c.name;
        const bool aboutAdapter =
            c.status != Status::noBattery && c.status != Status::noCharger && c.status != Status::wattageUnknown;
        EXPECT_EQ(advice.adapterWatts, aboutAdapter ? c.snapshot.adapterWatts : std::nullopt) << c.name;
        EXPECT_EQ(advice.minimumWatts, c.needs.minimum) << c.name;
        EXPECT_EQ(advice.fastChargeWatts, c.needs.fastCharge) << c.name;
    }
}

}  // namespace
}  // namespace orv
