#include "UI/Kit/Binding.hpp"
#include "UI/Kit/OVBadgeTone.hpp"
#include "UI/Kit/OVButtonStyle.hpp"
#include "UI/Kit/OVColor.hpp"
#include "UI/Kit/RowsLogic.hpp"
#include "UI/Kit/SliderLogic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(KitColorTest, LineTokensAreInkAtTheirOwnAlphaAndOpacityMultipliesIt) {
    const std::vector<std::pair<KitColor, double>> lines = {
        {OVColor::line, 0.10}, {OVColor::lineStrong, 0.18}, {OVColor::lineHeavy, 0.32}};
    for (const auto& [line, alpha] : lines) {
        EXPECT_EQ((KitColor{line.red, line.green, line.blue}), OVColor::ink);
        EXPECT_EQ(line.alpha, alpha);
    }
    EXPECT_DOUBLE_EQ(OVColor::lineStrong.opacity(0.5).alpha, 0.09);
}

struct ToneCase {
    OVBadgeTone tone;
    KitColor foreground;
    KitColor fill;
    KitColor border;
    KitColor bar;
};

TEST(BadgeToneTest, EachToneMapsToItsTextFillBorderAndBarColours) {
    const KitColor blueText{0x24, 0x5B, 0x76};
    const KitColor amberBar{0xD9, 0x77, 0x06};
    const std::vector<ToneCase> cases = {
        {OVBadgeTone::neutral, OVColor::ink2, OVColor::card, OVColor::lineStrong, OVColor::ink4},
        {OVBadgeTone::green, OVColor::greenInk, OVColor::greenSoft, OVColor::greenInk.opacity(0.25), OVColor::green},
        {OVBadgeTone::amber, OVColor::amberInk, OVColor::amberSoft, OVColor::amberInk.opacity(0.25), amberBar},
        {OVBadgeTone::red, OVColor::redInk, OVColor::redSoft, OVColor::redInk.opacity(0.30), OVColor::red},
        {OVBadgeTone::orange, OVColor::accentInk, OVColor::accentTint, OVColor::accentInk.opacity(0.25), OVColor::ink4},
        {OVBadgeTone::blue, blueText, OVColor::blueSoft, OVColor::blue.opacity(0.25), OVColor::blue},
    };
    for (const ToneCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tone));
        EXPECT_EQ(foreground(c.tone), c.foreground);
        EXPECT_EQ(fill(c.tone), c.fill);
        EXPECT_EQ(border(c.tone), c.border);
        EXPECT_EQ(progressFill(c.tone), c.bar);
    }
}

TEST(ButtonStyleTest, OnlyTheAccentStyleHasAHighlightAndGhostDrawsNoSurface) {
    for (OVButtonStyle style : {OVButtonStyle::standard, OVButtonStyle::primary, OVButtonStyle::accent,
                                OVButtonStyle::danger, OVButtonStyle::ghost}) {
        EXPECT_EQ(buttonColors(style).highlight.has_value(), style == OVButtonStyle::accent);
    }
    const OVButtonColors ghost = buttonColors(OVButtonStyle::ghost);
    EXPECT_EQ(ghost.fill.alpha, 0.0);
    EXPECT_EQ(ghost.border.alpha, 0.0);
    const OVButtonColors danger = buttonColors(OVButtonStyle::danger);
    EXPECT_EQ(danger.fill, OVColor::card);
    EXPECT_EQ(danger.border, OVColor::red.opacity(0.3));
}

struct PositionCase {
    double x;
    double expected;
};

TEST(SliderTest, PointerPositionGivesTheSteppedValueInsideTheRange) {
    // f = (x - 7) / 106.
    const SliderGeometry geometry{0, 100, 5, 120, 14};
    const std::vector<PositionCase> cases = {
        {7, 0},  {113, 100}, {60, 50},  {11.24, 5}, {8.06, 0},  // raw 4 steps up, raw 1 steps down
        {3, 0},  {-40, 0},   {117, 100}, {400, 100}, {kNaN, 0},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(sliderValueAt(c.x, geometry), c.expected);
    }
}

TEST(SliderTest, HalfStepsRoundAwayFromZeroAndSteppingNeverLeavesTheRange) {
    // raw 2.5 becomes 3.
    EXPECT_DOUBLE_EQ(sliderValueAt(32, SliderGeometry{0, 10, 1, 114, 14}), 3);
    // A step past either bound is pulled back onto it.
    EXPECT_DOUBLE_EQ(sliderValueAt(113, SliderGeometry{0, 8, 5, 120, 14}), 8);
    EXPECT_DOUBLE_EQ(sliderValueAt(7, SliderGeometry{1, 7, 5, 120, 14}), 1);
    // A range of a single value sets that value wherever the pointer is.
    EXPECT_DOUBLE_EQ(sliderValueAt(90, SliderGeometry{4, 4, 1, 120, 14}), 4);
}

TEST(SliderTest, WritesOnlyWhenThePointerReachesAnotherStep) {
    const SliderGeometry geometry{0, 100, 5, 120, 14};
    EXPECT_EQ(sliderWrite(60, 50, geometry), std::nullopt);
    EXPECT_EQ(sliderWrite(61, 50, geometry), std::nullopt);
    EXPECT_EQ(sliderWrite(66, 50, geometry), std::optional<double>(55));
}

TEST(SliderTest, FractionClampsValuesOutsideTheRange) {
    EXPECT_DOUBLE_EQ(sliderFraction(25, 0, 100), 0.25);
    EXPECT_DOUBLE_EQ(sliderFraction(-5, 0, 100), 0);
    EXPECT_DOUBLE_EQ(sliderFraction(140, 0, 100), 1);
    EXPECT_DOUBLE_EQ(sliderFraction(kNaN, 0, 100), 0);
    EXPECT_DOUBLE_EQ(sliderFraction(4, 4, 4), 0);
    EXPECT_DOUBLE_EQ(sliderFraction(4, 9, 2), 0);
}

struct LabelCase {
    double value;
    std::string suffix;
    std::string format;
    std::string expected;
};

TEST(SliderTest, LabelIsTheRoundedWholeNumberWithItsSuffix) {
    const std::vector<LabelCase> cases = {
        {12.5, "%", "%lld%@", "13%"},
        {-12.5, "%", "%lld%@", "-13%"},
        {40, "", "%lld%@", "40"},
        {40, " ms", "%lld%@", "40 ms"},
        {7, "x ", "%2$@%1$lld", "x 7"},  // a translation may put the suffix first
        {kNaN, "%", "%lld%@", "%"},
        {kInfinity, "%", "%lld%@", "%"},
        {1e19, "%", "%lld%@", "%"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(sliderLabel(c.value, c.suffix, c.format), c.expected);
    }
}

TEST(ProgressTest, FractionIsClampedToTheBar) {
    EXPECT_DOUBLE_EQ(progressFraction(-0.2), 0);
    EXPECT_DOUBLE_EQ(progressFraction(1.7), 1);
    EXPECT_DOUBLE_EQ(progressFraction(0.35), 0.35);
    EXPECT_DOUBLE_EQ(progressFraction(kNaN), 0);
}

struct HairlineCase {
    std::vector<bool> present;
    std::vector<bool> expected;
};

TEST(RowsTest, HairlinesSitOnlyBetweenPresentRows) {
    const std::vector<HairlineCase> cases = {
        {{}, {}},
        {{true}, {false}},
        {{true, true, true}, {false, true, true}},
        {{false, true, true}, {false, false, true}},  // an absent first row leaves no line on top
        {{true, false, true}, {false, false, true}},  // one line for the gap, not two
        {{true, true, false}, {false, true, false}},  // none dangling at the bottom
        {{false, false}, {false, false}},
    };
    for (const HairlineCase& c : cases) {
        EXPECT_EQ(hairlinesAbove(c.present), c.expected);
    }
}

TEST(OptionsTest, TheFirstOptionHoldingTheValueIsSelected) {
    const std::vector<OVOption<int>> options = {{1, "One"}, {2, "Two"}, {3, "Three"}};
    EXPECT_EQ(optionIndex(options, 2), std::optional<std::size_t>(1));
    EXPECT_EQ(optionIndex(options, 9), std::nullopt);
    EXPECT_EQ(optionIndex(std::vector<OVOption<int>>{}, 1), std::nullopt);
}

}  // namespace
}  // namespace orv
