#pragma once

#include "Stats/CorrectionStatsState.hpp"

#include <optional>
#include <string>

namespace orv {

// The statistics add the document's counts together: corrections of both kinds, 12 keystrokes for each
// correction that measured ones do not cover, the seconds those keystrokes save, the days' figures, the hours
// of the day, the directions of each application's fixes. A document in which one of those sums is beyond the
// range of a count holds figures nobody could have counted; the reader takes it as damaged.
// Names the first field whose sums do not fit, or none when they all do.
std::optional<std::string> fieldWithTotalsBeyondACount(const CorrectionStatsState& state);

}  // namespace orv
