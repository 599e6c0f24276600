#pragma once

#include <optional>
#include <string>

namespace orv {

// A brightness or warmth as the menus and pages write it: 100 times the level, rounded half away from zero,
// and "%" ("0%", "100%", "150%"). A level that was never read, or one no display can have (not a number, or
// too large to count), reads as a dash rather than as a made-up figure.
std::string levelPercentText(std::optional<float> level);

}  // namespace orv
