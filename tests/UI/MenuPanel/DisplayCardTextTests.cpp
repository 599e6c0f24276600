#include "UI/MenuPanel/DisplayCardText.hpp"
#include "UI/MenuPanel/MenuPanelDesk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

using ModeOption = DisplayBrightnessController::ModeOption;

// Rounded half away from zero; a dash for a level that is only a guess or that no display can have.
TEST(DisplayCardText, Percent) {
    struct Case {
        float value;
        bool known;
        std::string text;
    };
    const std::vector<Case> cases{
        {0.004F, true, "0%"},
        {0.125F, true, "13%"},
        {0.996F, true, "100%"},
        {1.5F, true, "150%"},
        {2.0F, true, "200%"},
        // A display without DDC/CI: the level is the controller's starting guess.
        {0.5F, false, "—"},
        {std::nanf(""), true, "—"},
        {std::numeric_limits<float>::infinity(), true, "—"},
        {1e20F, true, "—"},
        {-1e20F, true, "—"},
    };
    for (const Case& c : cases) {
        DisplayBrightnessController::Display display;
        display.value = c.value;
        display.brightnessKnown = c.known;
        EXPECT_EQ(DisplayCardText::percentText(display), c.text) << c.value;
    }
}

TEST(DisplayCardText, TheModeFollowsTheSliderPosition) {
    const std::vector<ModeOption> modes{{1, 1280, 800}, {2, 1440, 900}, {3, 1680, 1050}};
    const std::vector<std::pair<double, std::string>> cases{{0, "1280×800"}, {1.49, "1440×900"}, {1.5, "1680×1050"},
                                                            {-1, "—"},       {-0.4, "1280×800"}, {3, "—"}};
    for (const auto& [position, label] : cases) {
        EXPECT_EQ(DisplayCardText::modeLabel(DisplayCardText::modeAt(modes, position)), label) << position;
    }
    EXPECT_EQ(DisplayCardText::modeIndex(1.5), 2);
}

TEST(DisplayCardText, BatteryLine) {
    MenuPanelDesk desk;
    struct Case {
        PowerSnapshot reading;
        std::string line;
        std::string symbol;
    };
    const std::vector<Case> cases{
        {{.percentage = 80,
          .state = ChargeState::charging,
          .powerWatts = 45.3,
          .timeToFullMinutes = 65,
          .adapterWatts = 96},
         "80% · 45 W / 96 W · 1:05",
         "battery.100.bolt"},
        {{.percentage = 60, .state = ChargeState::charging, .timeToFullMinutes = 0}, "60%", "battery.100.bolt"},
        {{.percentage = 60, .state = ChargeState::charging, .adapterWatts = 30}, "60% · 30 W", "battery.100.bolt"},
        {{.percentage = 100, .state = ChargeState::charged, .timeToFullMinutes = 5, .timeToEmptyMinutes = 300},
         "100% · Fully charged",
         "battery.100.bolt"},
        {{.percentage = 85, .state = ChargeState::acIdle, .powerWatts = 3.0, .adapterWatts = 65},
         "85% · 65 W",
         "battery.75"},
        {{.percentage = 35, .state = ChargeState::discharging, .powerWatts = 11.6, .timeToEmptyMinutes = 600},
         "35% · 12 W · 10:00",
         "battery.25"},
        {{.percentage = 10, .state = ChargeState::unknown, .powerWatts = 5.0, .timeToEmptyMinutes = 20},
         "10%",
         "battery.0"},
        {{.state = ChargeState::discharging}, "—", "battery.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayCardText::batteryLine(c.reading, desk.texts), c.line);
        EXPECT_EQ(DisplayCardText::batterySymbolName(c.reading), c.symbol) << c.line;
    }
}

}  // namespace
}  // namespace orv
