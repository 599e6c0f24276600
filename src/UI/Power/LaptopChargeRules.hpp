#pragma once

#include "Support/Geometry.hpp"

#include "Power/PowerSnapshot.hpp"
#include "UI/Kit/OVColor.hpp"

#include <optional>
#include <string_view>

namespace orv {

inline constexpr double kLaptopDrawingHeight = 252.0;

// Where the laptop's parts stand in a drawing of the offered width. The laptop keeps between 330 and 462
// points wide, so a narrow space lets it overflow evenly on both sides rather than squeeze it.
struct LaptopGeometry {
    double laptopWidth = 0.0;
    Rect lid;
    Rect screen;
    Rect base;
    Rect keyboard;
    Rect trackpad;
};

LaptopGeometry laptopGeometry(double offeredWidth);

// The keyboard's rows, top to bottom; the bottom row is shorter and holds the space bar.
inline constexpr int kKeyRows[] = {12, 11, 10, 7};
inline constexpr double kKeySpacing = 2.2;
inline constexpr double kKeyRowSpacing = 2.1;

// The width of one ordinary key in a row of `keys` keys across a keyboard `keyboardWidth` wide. The space
// bar counts as 2.25 keys, which is what the bottom row's extra 1.25 accounts for.
double keyWidth(int keys, double keyboardWidth);
bool isSpaceBar(int keys, int index);
double keyHeight(int keys);

// The number, its "%" and the gauge's fill share this colour: green while on a charger that charges or has
// finished, red then amber as the battery runs low, white otherwise (also without a charge reading).
KitColor chargeColor(ChargeState state, std::optional<int> percentage);

// The English status word (a key of the string tables); nothing for an unknown state, which shows a dash.
std::optional<std::string_view> chargeStatusWord(ChargeState state);
// Watts are worth showing only while power flows into or out of the battery.
bool statusShowsWatts(ChargeState state);
bool showsBolt(ChargeState state);
// The bolt breathes between dim and full: phase 0 is its dim end, 1 its full one.
double boltOpacity(double phase);

// The gauge body is at most 76 wide; its fill keeps a 3-point sliver even when empty and is limited to the
// body however far the reading strays outside 0 to 100.
double gaugeBodyWidth(double screenWidth);
double gaugeFillWidth(double bodyWidth, int percentage);

}  // namespace orv
