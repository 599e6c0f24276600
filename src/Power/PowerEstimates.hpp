#pragma once

#include "Power/PowerSnapshot.hpp"

namespace orv {

// Times to full and to empty from the capacities and the current (or the energies and the power), where the
// system gave none. Pure.
PowerSnapshot fillEstimates(PowerSnapshot snapshot);

}  // namespace orv
