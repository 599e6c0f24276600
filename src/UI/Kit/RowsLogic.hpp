#pragma once

#include <vector>

namespace orv {

// For each row of a card, in order, whether a hairline is drawn above it: above every present row but
// the first present one, so n present rows carry n - 1 hairlines and an absent row leaves no gap.
std::vector<bool> hairlinesAbove(const std::vector<bool>& present);

}  // namespace orv
