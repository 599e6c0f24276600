#include "Power/ChargerAdvice.hpp"

namespace orv {
namespace {

// Below this charge a weak adapter is a reserve, not a charger.
constexpr std::int64_t kLowCharge = 20;
// Batteries often rest short of full on purpose; below this an idle adapter means charging has stopped.
constexpr std::int64_t kRestingCharge = 95;

// Without a charge reading the battery is not known to be below the limit.
bool isBelow(const PowerSnapshot& snapshot, std::int64_t limit) {
    return snapshot.percentage && *snapshot.percentage < limit;
}

ChargerAdviceStatus statusOf(const PowerSnapshot& snapshot, std::optional<int> minimum) {
    const int adapter = *snapshot.adapterWatts;
    if (minimum && adapter < *minimum) {
        const bool notCharging = snapshot.state == ChargeState::acIdle || snapshot.state == ChargeState::discharging;
        return notCharging || isBelow(snapshot, kLowCharge) ? ChargerAdviceStatus::reservePower
                                                            : ChargerAdviceStatus::lowWattage;
    }
    if (snapshot.state == ChargeState::acIdle && isBelow(snapshot, kRestingCharge)) {
        return ChargerAdviceStatus::chargingPaused;
    }
    return ChargerAdviceStatus::adapterOK;
}

}  // namespace

ChargerAdvice ChargerAdvice::evaluate(const PowerSnapshot& snapshot, const MachinePowerNeedsProviding& hardware) {
    ChargerAdvice advice{.status = ChargerAdviceStatus::noBattery,
                         .adapterWatts = std::nullopt,
                         .minimumWatts = hardware.minimumAdapterWatts(),
                         .fastChargeWatts = hardware.fastChargeWatts()};
    if (!snapshot.isBatteryPresent) {
        advice.status = ChargerAdviceStatus::noBattery;
    } else if (!snapshot.isExternalConnected) {
        advice.status = ChargerAdviceStatus::noCharger;
    } else if (!snapshot.adapterWatts) {
        advice.status = ChargerAdviceStatus::wattageUnknown;
    } else {
        advice.status = statusOf(snapshot, advice.minimumWatts);
        advice.adapterWatts = snapshot.adapterWatts;
    }
    return advice;
}

}  // namespace orv
