#pragma once

#include "UI/Kit/OVColor.hpp"

namespace orv {

enum class OVBadgeTone { neutral, green, amber, red, orange, blue };

// A badge's text and dot colour.
KitColor foreground(OVBadgeTone tone);
KitColor fill(OVBadgeTone tone);
KitColor border(OVBadgeTone tone);

// The fill of a progress bar drawn in the tone; orange has no bar colour of its own and draws like neutral.
KitColor progressFill(OVBadgeTone tone);

}  // namespace orv
