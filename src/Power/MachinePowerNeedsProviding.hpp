#pragma once

#include <optional>

namespace orv {

// What the charger advice needs to know of this machine's model: the adapter it should have at least, and
// the one that charges it fast. Either is absent for a desktop or a model the program does not know.
class MachinePowerNeedsProviding {
public:
    virtual ~MachinePowerNeedsProviding() = default;
    virtual std::optional<int> minimumAdapterWatts() const = 0;
    virtual std::optional<int> fastChargeWatts() const = 0;
};

}  // namespace orv
