#pragma once

#include "Support/Geometry.hpp"

#include <vector>

namespace orv {

// Where a window placed on one of the simulated desktop's screens shows on this computer's screen, whose size and
// place those screens do not have: as far along each side of this screen, in proportion, as it stands between
// that side's edges on its own screen, so that what is centred stays centred and what keeps to an edge keeps to
// it; what reaches past an edge, as a copy parked beyond it, stays as far past this screen's edge. Its own screen is
// the one its centre is on, or the nearest. Its size is kept. Without simulated screens it stays where it is.
Rect shownOnThisScreen(const Rect& frame, const std::vector<Rect>& simulatedScreens, const Rect& thisScreen);

}  // namespace orv
