#include "Displays/DisplayVisualModesController.hpp"
#include "Displays/SimDisplayStack.hpp"
#include "Displays/UsualDesk.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

const std::string kPanelKey = "37D8832A-2D66-02CA-B9F7-8F30A301B230";
// Vendor 0x10AC, model 0xA002, serial 1002, in decimal.
const std::string kStudioKey = "4268-40962-1002";

class DisplayVisualModesControllerTest : public ::testing::Test {
protected:
    DisplayVisualModesControllerTest() {
        displays.addUsualDesk();
        time.settle();
    }

    std::unique_ptr<DisplayVisualModesController> makeController() {
        return stack.makeVisualModes(settings, grayscale);
    }

    SimTime time;
    SimDisplays displays;
    NotificationCenter notifications;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    SimDisplayStack stack{displays, time, notifications};
    SimGrayscale grayscale{displays};
};

TEST_F(DisplayVisualModesControllerTest, GrayscaleIsUndoneAtQuitOnlyWhenThisRunTurnedItOn) {
    struct Case {
        const char* what;
        bool systemBefore;
        bool setting;
        bool afterStart;
        bool afterQuit;
    };
    const Case cases[] = {
        {"turned on by the user elsewhere", true, false, true, true},
        {"wanted and already on", true, true, true, true},
        {"wanted and turned on here", false, true, true, false},
        {"neither", false, false, false, false},
    };
    for (const Case& c : cases) {
        displays.grayscale = c.systemBefore;
        settings.setGrayscaleModeEnabled(c.setting);
        const auto controller = makeController();
        controller->start();
        EXPECT_EQ(displays.grayscale, c.afterStart) << c.what;
        EXPECT_EQ(controller->grayscaleEnabled.get(), c.setting) << c.what;
        controller->restoreGrayscaleIfSetByApp();
        EXPECT_EQ(displays.grayscale, c.afterQuit) << c.what;
    }
}

TEST_F(DisplayVisualModesControllerTest, ThePagesSwitchTurnsOffEvenGrayscaleItDidNotTurnOn) {
    displays.grayscale = true;
    const auto controller = makeController();
    controller->start();
    controller->setGrayscale(true);
    EXPECT_EQ(grayscale.switches(), 0);
    controller->setGrayscale(false);
    EXPECT_EQ(displays.grayscale, false);
    EXPECT_FALSE(settings.grayscaleModeEnabled());
}

TEST_F(DisplayVisualModesControllerTest, WithoutGrayscaleTheSwitchStaysOff) {
    displays.grayscale.reset();
    settings.setGrayscaleModeEnabled(true);
    const auto controller = makeController();
    EXPECT_FALSE(controller->grayscaleAvailable.get());
    EXPECT_FALSE(controller->grayscaleEnabled.get());
    controller->setGrayscale(true);
    EXPECT_FALSE(controller->grayscaleEnabled.get());
    EXPECT_FALSE(settings.grayscaleModeEnabled());
}

TEST_F(DisplayVisualModesControllerTest, TreatmentsAreStoredPerMonitorAndNeutralOnesAreNotKept) {
    settings.setDisplayVisualModes({{"elsewhere", {0.4F, false}}});
    const auto controller = makeController();
    controller->start();
    struct Step {
        DisplayId display;
        float warmth;
        bool inverted;
        SettingsStore::DisplayVisualModes stored;
        DisplayVisualModeSettings shown;
    };
    const Step steps[] = {
        {kPanel, 0.5F, false, {{"elsewhere", {0.4F, false}}, {kPanelKey, {0.5F, false}}}, {0.5F, false}},
        {kStudio,
         1.7F,
         true,
         {{"elsewhere", {0.4F, false}}, {kPanelKey, {0.5F, false}}, {kStudioKey, {1.0F, true}}},
         {1.0F, true}},
        {kPanel, 0.0005F, false, {{"elsewhere", {0.4F, false}}, {kStudioKey, {1.0F, true}}}, {0.0005F, false}},
        {kStudio, 0.0F, true, {{"elsewhere", {0.4F, false}}, {kStudioKey, {0.0F, true}}}, {0.0F, true}},
    };
    for (const Step& step : steps) {
        controller->setVisualMode(step.display, step.warmth, step.inverted);
        EXPECT_EQ(settings.displayVisualModes(), step.stored) << step.warmth;
        EXPECT_EQ(controller->visualMode(step.display), step.shown) << step.warmth;
    }
}

TEST_F(DisplayVisualModesControllerTest, MonitorsWithTheSameNumbersShareOneEntry) {
    displays.find(kOffice)->identity = displays.find(kStudio)->identity;
    settings.setDisplayVisualModes({{kStudioKey, {0.3F, true}}});
    const auto controller = makeController();
    controller->reload(false);
    EXPECT_EQ(controller->visualMode(kOffice), (DisplayVisualModeSettings{0.3F, true}));
    // Reloading without applying leaves the tables alone.
    EXPECT_EQ(displays.find(kOffice)->gammaWrites, 0);
}

TEST_F(DisplayVisualModesControllerTest, WakeRestoresTheWarmToneOfADimmedPanelKeepingItsDim) {
    const auto controller = makeController();
    controller->start();
    stack.engine.setBrightness(0.1F, kPanel, 0.0F);
    controller->setVisualMode(kPanel, 0.6F, false);
    const GammaTable warmAndDim = displays.find(kPanel)->gamma;
    stack.gamma.restoreAll();
    displays.find(kPanel)->gamma = SimDisplays::linearProfile();

    stack.engine.setBrightness(0.1F, kPanel, 0.0F);
    controller->systemDidWake();
    time.advance(1.0);
    EXPECT_EQ(displays.find(kPanel)->gamma, warmAndDim);
    EXPECT_FLOAT_EQ(stack.gamma.state(kPanel).dimFactor, 0.575F);
    EXPECT_FLOAT_EQ(stack.gamma.state(kPanel).warmth, 0.6F);
}

}  // namespace
}  // namespace orv
