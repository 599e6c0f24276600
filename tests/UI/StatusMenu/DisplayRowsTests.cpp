#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SystemLanguages.hpp"
#include "UI/StatusMenu/DisplayRows.hpp"
#include "UI/StatusMenu/SimulatedStatusMenuDisplays.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Mode = StatusMenuDisplayMode;

struct DisplaysDesk {
    static constexpr DisplayID kBuiltIn = 1;
    static constexpr DisplayID kExternal = 5;

    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    StatusMenuMachine macBook{"MacBook Pro", "Mac15,3", "MacBook Pro"};
    SimulatedStatusMenuDisplays displays;
    PowerSnapshot battery{.isBatteryPresent = true, .percentage = 80};

    DisplaysDesk() {
        displays.displays = {
            {{kBuiltIn, "Built-in Retina Display", true, true}, true, 0.7F, {{1512, 982, 3024, 1964, 120}}, {}},
            {{kExternal, "Office Monitor", false, false}, false, std::nullopt, {}, {}},
        };
        displays.mainDisplay = kBuiltIn;
    }

    std::vector<DisplayRow> rows(bool boost = false) const {
        return displayRows(displays, macBook, battery, boost, texts);
    }
};

TEST(DisplayRows, NamesTheMacsOwnAndOtherDisplays) {
    DisplaysDesk desk;
    const StatusMenuMachine iMac{"iMac", "iMac21,1", "iMac"};
    const struct {
        StatusMenuScreen screen;
        DisplayID primary;
        StatusMenuMachine machine;
        const char* expected;
    } cases[] = {
        {{1, "Built-in Retina Display", true}, 1, desk.macBook, "MacBook display"},
        {{1, "Color LCD", true}, 1, {"Mac", "macbookair10,1", "Mac"}, "MacBook display"},
        {{1, "Built-in Display", true}, 1, iMac, "iMac display"},
        // A Mac without its own panel names its main display after itself.
        {{3, "LG UltraFine", false}, 3, iMac, "iMac display"},
        {{5, "  Office Monitor\n", false}, 1, desk.macBook, "External display · Office Monitor"},
        {{5, "Sidecar RETINA", false}, 1, desk.macBook, "External display"},
        {{5, "built-In panel", false}, 1, desk.macBook, "External display"},
        {{5, " ", false}, 1, desk.macBook, "External display"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(statusMenuDisplayName(c.screen, c.primary, c.machine, desk.texts), c.expected) << c.screen.name;
    }
}

TEST(DisplayRows, OnlyTheBuiltInRowOfAMacWithABatteryCarriesTheBatteryLine) {
    DisplaysDesk desk;
    std::vector<DisplayRow> rows = desk.rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].name, "MacBook display");
    EXPECT_TRUE(rows[0].power);
    EXPECT_EQ(rows[1].name, "External display · Office Monitor");
    EXPECT_FALSE(rows[1].power);

    desk.battery.isBatteryPresent = false;
    EXPECT_FALSE(desk.rows()[0].power);

    // Without a built-in screen there is no battery line, even with a battery.
    desk.battery.isBatteryPresent = true;
    desk.displays.displays.erase(desk.displays.displays.begin());
    desk.displays.mainDisplay = DisplaysDesk::kExternal;
    rows = desk.rows();
    EXPECT_EQ(rows[0].name, "MacBook Pro display");
    EXPECT_FALSE(rows[0].power);

    desk.displays.displays.clear();
    EXPECT_TRUE(desk.rows().empty());
}

TEST(DisplayRows, BrightnessSliderRangeAndReading) {
    const struct {
        bool boost;
        bool canBoost;
        std::optional<float> brightness;
        float headroom;
        float value;
        const char* text;
    } cases[] = {
        {false, true, 0.7F, 0, 0.7F, "70%"},
        {true, false, 0.7F, 0, 0.7F, "70%"},
        {true, true, 1.6F, 1, 1.6F, "160%"},
        // Above the slider's end the knob sits at the end and the label still tells the reading.
        {false, true, 1.6F, 0, 1.0F, "160%"},
        {false, true, std::nullopt, 0, 0.5F, "—"},
    };
    for (const auto& c : cases) {
        DisplaysDesk desk;
        desk.displays.displays[0].screen.canBoost = c.canBoost;
        desk.displays.displays[0].brightness = c.brightness;
        const DisplayRow row = desk.rows(c.boost)[0];
        EXPECT_EQ(row.headroom, c.headroom) << c.text;
        EXPECT_FLOAT_EQ(row.sliderValue, c.value) << c.text;
        EXPECT_EQ(row.brightnessText, c.text);
    }
}

TEST(DisplayRows, BrightnessSliderClampsAndStoresWithTheHeadroom) {
    DisplaysDesk desk;
    const struct {
        float slider;
        float headroom;
        float applied;
    } cases[] = {{0.25F, 0, 0.25F}, {1.4F, 0, 1.0F}, {-0.2F, 1, 0}, {2.5F, 1, 2.0F}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(applyBrightnessSlider(desk.displays, DisplaysDesk::kBuiltIn, c.slider, c.headroom, 0),
                        c.applied);
        EXPECT_FLOAT_EQ(*desk.displays.brightness(DisplaysDesk::kBuiltIn), c.applied);
        EXPECT_EQ(desk.displays.lastHeadroom[DisplaysDesk::kBuiltIn], c.headroom);
    }
}

TEST(DisplayRows, CurrentModeIndex) {
    const std::vector<Mode> modes = {{1024, 640}, {1440, 900}, {1680, 1050}, {1920, 1200}};
    const struct {
        std::optional<Mode> current;
        std::vector<Mode> modes;
        int expected;
    } cases[] = {
        {Mode{1680, 1050}, modes, 2},
        {std::nullopt, modes, 0},
        {Mode{1680, 1050}, {}, 0},
        {Mode{800, 600}, {{1920, 1080}}, 0},
        // Nearest by area: 1600 × 1000 lies between 1440 × 900 and 1680 × 1050, nearer the latter.
        {Mode{1600, 1000}, modes, 2},
        // 1200 × 900 is as far from 1000 × 900 as from 1400 × 900: the earlier wins.
        {Mode{1200, 900}, {{1000, 900}, {1400, 900}}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayModeIndex(c.current, c.modes), c.expected);
    }
}

TEST(DisplayRows, ResolutionTexts) {
    DisplaysDesk desk;
    EXPECT_EQ(resolutionText({1512, 982, 3024, 1964}, desk.texts), "1512 × 982  HiDPI");
    EXPECT_EQ(resolutionText({2560, 1440, 2560, 1440}, desk.texts), "2560 × 1440");
    EXPECT_EQ(desk.rows()[1].resolutionText, "—");
}

TEST(DisplayRows, ResolutionSliderIndex) {
    EXPECT_EQ(resolutionSliderIndex(1.6, 4), 2U);
    EXPECT_EQ(resolutionSliderIndex(-1, 4), 0U);
    EXPECT_EQ(resolutionSliderIndex(9, 4), 3U);
    EXPECT_EQ(resolutionSliderIndex(0, 0), std::nullopt);
}

}  // namespace
}  // namespace orv
