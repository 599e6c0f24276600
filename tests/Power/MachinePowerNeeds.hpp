#pragma once

#include "Power/MachinePowerNeedsProviding.hpp"

namespace orv {

// A machine model with fixed adapter needs.
struct MachinePowerNeeds final : MachinePowerNeedsProviding {
    MachinePowerNeeds(std::optional<int> minimum, std::optional<int> fastCharge)
        : minimum(minimum), fastCharge(fastCharge) {}
    std::optional<int> minimumAdapterWatts() const override { return minimum; }
    std::optional<int> fastChargeWatts() const override { return fastCharge; }

    std::optional<int> minimum;
    std::optional<int> fastCharge;
};

}  // namespace orv
