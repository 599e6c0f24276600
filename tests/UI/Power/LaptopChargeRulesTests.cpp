#include "UI/Power/LaptopChargeRules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace orv {
namespace {

using State = ChargeState;

TEST(LaptopGeometryTest, LaptopWidthKeepsWithinItsLimitsAndStaysCentred) {
    struct Case {
        double offered;
        double laptop;
    };
    const std::vector<Case> cases = {{300, 330}, {402, 330}, {480, 408}, {534, 462}, {600, 462}};
    for (const Case& test : cases) {
        const LaptopGeometry geometry = laptopGeometry(test.offered);
        EXPECT_DOUBLE_EQ(geometry.laptopWidth, test.laptop) << test.offered;
        // Too narrow a space: the drawing overflows by the same amount on both sides.
        EXPECT_DOUBLE_EQ(geometry.base.midX(), test.offered / 2) << test.offered;
        EXPECT_DOUBLE_EQ(geometry.lid.midX(), test.offered / 2) << test.offered;
    }
}

TEST(LaptopGeometryTest, PartsOfA400PointLaptop) {
    const LaptopGeometry geometry = laptopGeometry(472);
    EXPECT_EQ(geometry.lid, (Rect{76, 10, 320, 168}));
    EXPECT_EQ(geometry.screen, (Rect{86, 20, 300, 148}));
    // The base overlaps the lid by a point.
    EXPECT_EQ(geometry.base, (Rect{36, 177, 400, 54}));
    EXPECT_DOUBLE_EQ(geometry.keyboard.width, 228);
    EXPECT_DOUBLE_EQ(geometry.keyboard.y, 177 + 0.15 * 54);
    EXPECT_DOUBLE_EQ(geometry.trackpad.x, 236 - 58);
    EXPECT_DOUBLE_EQ(geometry.trackpad.y, 177 + 0.53 * 54);
}

TEST(LaptopKeyboardTest, EveryRowFillsTheKeyboardWidth) {
    constexpr double kKeyboard = 228;
    EXPECT_NEAR(keyWidth(7, kKeyboard), 26.04, 0.01);
    for (const int keys : kKeyRows) {
        double row = (keys - 1) * kKeySpacing;
        int spaceBars = 0;
        for (int index = 0; index < keys; ++index) {
            spaceBars += isSpaceBar(keys, index) ? 1 : 0;
            row += (isSpaceBar(keys, index) ? 2.25 : 1.0) * keyWidth(keys, kKeyboard);
        }
        EXPECT_NEAR(row, kKeyboard, 1e-9) << keys;
        EXPECT_EQ(spaceBars, keys == 7 ? 1 : 0) << keys;
    }
}

TEST(LaptopChargeLookTest, ColourStatusWattsAndBoltFollowTheState) {
    struct Case {
        State state;
        std::optional<int> percentage;
        KitColor colour;
        std::optional<std::string_view> status;
        bool watts;
        bool bolt;
    };
    const std::vector<Case> cases = {
        {State::charging, 45, OVColor::green, "Charging", true, true},
        {State::charging, 5, OVColor::green, "Charging", true, true},
        {State::charged, 100, OVColor::green, "Charged", false, false},
        {State::discharging, 0, OVColor::red, "On battery", true, false},
        {State::discharging, 10, OVColor::red, "On battery", true, false},
        {State::discharging, 11, OVColor::amber, "On battery", true, false},
        {State::discharging, 20, OVColor::amber, "On battery", true, false},
        {State::discharging, 21, kWhiteColor, "On battery", true, false},
        {State::discharging, std::nullopt, kWhiteColor, "On battery", true, false},
        {State::acIdle, 8, kWhiteColor, "On AC", false, false},
        {State::unknown, 8, kWhiteColor, std::nullopt, false, false},
    };
    for (const Case& test : cases) {
        const int line = static_cast<int>(&test - cases.data());
        EXPECT_EQ(chargeColor(test.state, test.percentage), test.colour) << line;
        EXPECT_EQ(chargeStatusWord(test.state), test.status) << line;
        EXPECT_EQ(statusShowsWatts(test.state), test.watts) << line;
        EXPECT_EQ(showsBolt(test.state), test.bolt) << line;
    }
}

TEST(LaptopGaugeTest, FillKeepsASliverAndNeverLeavesTheBody) {
    struct Case {
        double body;
        int percentage;
        double fill;
    };
    const std::vector<Case> cases = {
        {76, 0, 3}, {76, 1, 3}, {76, 50, 35.5}, {76, 100, 71}, {76, 140, 71}, {76, -20, 3}, {40, 100, 35},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(gaugeFillWidth(test.body, test.percentage), test.fill) << test.percentage;
    }
    EXPECT_DOUBLE_EQ(gaugeBodyWidth(300), 76);
    EXPECT_DOUBLE_EQ(gaugeBodyWidth(200), 64);
}

}  // namespace
}  // namespace orv
