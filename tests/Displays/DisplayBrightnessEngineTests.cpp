#include "Displays/SimDisplayStack.hpp"
#include "Displays/UsualDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(BrightnessPlan, SplitsALevelAtTheDimmingThresholdAndAbove100Percent) {
    struct Case {
        float value;
        float headroom;
        BrightnessPlan expected;
    };
    const Case cases[] = {
        {0.0F, 1.0F, {0.0F, 0.15F, std::nullopt}},
        {0.1F, 0.0F, {0.1F, 0.575F, std::nullopt}},
        {0.19F, 1.0F, {0.19F, 0.19F / 0.2F * 0.85F + 0.15F, std::nullopt}},
        {0.2F, 1.0F, {0.2F, std::nullopt, std::nullopt}},
        {1.0F, 1.0F, {1.0F, std::nullopt, std::nullopt}},
        {1.5F, 1.0F, {1.0F, std::nullopt, 0.5F}},
        {1.5F, 0.0F, {1.0F, std::nullopt, std::nullopt}},
        {1.3F, 0.5F, {1.0F, std::nullopt, 0.6F}},
        {2.5F, 1.0F, {1.0F, std::nullopt, 1.0F}},
        {-0.3F, 1.0F, {0.0F, 0.15F, std::nullopt}},
    };
    for (const Case& c : cases) {
        const BrightnessPlan plan = BrightnessPlan::forLevel(c.value, c.headroom);
        EXPECT_FLOAT_EQ(plan.hardware, c.expected.hardware) << c.value;
        ASSERT_EQ(plan.dimFactor.has_value(), c.expected.dimFactor.has_value()) << c.value;
        ASSERT_EQ(plan.boost.has_value(), c.expected.boost.has_value()) << c.value;
        if (plan.dimFactor) {
            EXPECT_FLOAT_EQ(*plan.dimFactor, *c.expected.dimFactor) << c.value;
        }
        if (plan.boost) {
            EXPECT_FLOAT_EQ(*plan.boost, *c.expected.boost) << c.value;
        }
    }
}

class DisplayBrightnessEngineTest : public ::testing::Test {
protected:
    DisplayBrightnessEngineTest() {
        displays.addUsualDesk();
        time.settle();
        posted = notifications.addObserver(kDisplaysChangedNotification, nullptr,
                                           [this](const Notification&) { ++displaysChanged; });
    }

    // The order every slider uses.
    void slide(DisplayId display, float value, float headroom) {
        const float level = engine.applyBoostEntryDetent(display, value, time.clock().now());
        engine.rememberSessionBrightness(level, display);
        engine.setBrightness(level, display, headroom);
    }
    SimDisplay& display(DisplayId id) { return *displays.find(id); }
    float peak(DisplayId id) { return display(id).gamma.red.back(); }
    void drainDdc() {
        engine.ddc().sync([] { return 0; });
    }

    SimTime time;
    SimDisplays displays;
    NotificationCenter notifications;
    SimDisplayStack stack{displays, time, notifications};
    DisplayBrightnessEngine& engine = stack.engine;
    DisplayGammaController& gamma = stack.gamma;
    SimBuiltinBrightness& builtin = stack.builtin;
    SimDisplayI2CChannels& i2c = stack.i2c;
    Subscription posted;
    int displaysChanged = 0;
};

TEST_F(DisplayBrightnessEngineTest, TheBoostEntryHoldsAt100PercentForSixTenthsOfASecond) {
    struct Step {
        TimeInterval at;
        float value;
        float result;
    };
    const Step steps[] = {
        {0.0, 0.9F, 0.9F},   {0.1, 1.3F, 1.0F}, {0.5, 1.5F, 1.0F},  {0.8, 1.6F, 1.6F},
        {0.9, 0.95F, 0.95F}, {1.0, 1.2F, 1.0F}, {1.59, 1.4F, 1.0F}, {1.6, 1.4F, 1.4F},
    };
    const Date start = time.clock().now();
    for (const Step& step : steps) {
        EXPECT_EQ(engine.applyBoostEntryDetent(kPanel, step.value, start + step.at), step.result) << step.at;
    }
    // Each display has its own hold.
    EXPECT_EQ(engine.applyBoostEntryDetent(kWall, 1.4F, start + 1.6), 1.0F);
}

TEST_F(DisplayBrightnessEngineTest, ASliderCrossingIntoTheBoostReachesTheOverlayAfterTheHold) {
    slide(kPanel, 0.9F, 1.0F);
    slide(kPanel, 1.3F, 1.0F);
    time.advance(0.4);
    slide(kPanel, 1.5F, 1.0F);
    time.settle();
    EXPECT_FALSE(display(kPanel).overlay.open);
    EXPECT_EQ(engine.brightness(kPanel), 1.0F);

    time.advance(0.3);
    slide(kPanel, 1.6F, 1.0F);
    time.settle();
    EXPECT_TRUE(display(kPanel).overlay.open);
    EXPECT_FLOAT_EQ(display(kPanel).overlay.alpha, 0.3F);
    EXPECT_EQ(engine.brightness(kPanel), 1.6F);
}

TEST_F(DisplayBrightnessEngineTest, ABuiltInPanelIsDimmedInGammaBelowTheThresholdAndBoostedAbove100Percent) {
    slide(kPanel, 0.1F, 1.0F);
    time.settle();
    EXPECT_FLOAT_EQ(display(kPanel).builtinBrightness, 0.1F);
    EXPECT_FLOAT_EQ(peak(kPanel), 0.575F);
    // The panel reports its own 0.1 too, but the remembered level is what the user set.
    display(kPanel).builtinBrightness = 0.3F;
    EXPECT_EQ(engine.brightness(kPanel), 0.1F);

    slide(kPanel, 0.5F, 1.0F);
    EXPECT_FLOAT_EQ(peak(kPanel), 1.0F);
    EXPECT_EQ(engine.brightness(kPanel), 0.5F);

    engine.rememberSessionBrightness(1.7F, kPanel);
    engine.setBrightness(1.7F, kPanel, 1.0F);
    time.settle();
    EXPECT_FLOAT_EQ(display(kPanel).builtinBrightness, 1.0F);
    EXPECT_FLOAT_EQ(display(kPanel).overlay.alpha, 0.7F * 0.5F);
    EXPECT_EQ(engine.brightness(kPanel), 1.7F);

    engine.setBrightness(1.4F, kPanel, 0.0F);
    time.settle();
    EXPECT_FALSE(display(kPanel).overlay.open);
}

TEST_F(DisplayBrightnessEngineTest, AMonitorGetsItsLevelOverDdcAndIsNeverDimmedInGamma) {
    gamma.apply(kStudio, 1.0F, 0.4F, true);
    const GammaTable warmInverted = display(kStudio).gamma;

    slide(kStudio, 0.1F, 0.0F);
    drainDdc();
    EXPECT_EQ(display(kStudio).ddc->luminance, 10);
    EXPECT_EQ(display(kStudio).gamma, warmInverted);
    EXPECT_EQ(gamma.state(kStudio), (DisplayGammaState{1.0F, 0.4F, true}));
    EXPECT_EQ(engine.brightness(kStudio), 0.1F);
}

TEST_F(DisplayBrightnessEngineTest, UnreadableLevelsFallBackToTheRememberedOne) {
    EXPECT_EQ(engine.brightness(kOffice), std::nullopt);
    slide(kOffice, 0.6F, 0.0F);
    EXPECT_EQ(engine.brightness(kOffice), 0.6F);

    builtin.available = false;
    EXPECT_EQ(engine.brightness(kPanel), std::nullopt);
    slide(kPanel, 0.05F, 0.0F);
    EXPECT_FLOAT_EQ(display(kPanel).builtinBrightness, 0.8F);
    EXPECT_LT(peak(kPanel), 0.5F);
    EXPECT_EQ(engine.brightness(kPanel), 0.05F);
}

TEST_F(DisplayBrightnessEngineTest, ListChangesEmptyTheDdcCachesAndAreAnnouncedOncePerChange) {
    EXPECT_TRUE(engine.ddc().sync([&] { return engine.ddc().supportsDDC(kWall); }));
    const int searches = i2c.searches();

    displays.reconfigure(kWall, 0x4);
    time.settle();
    EXPECT_EQ(displaysChanged, 0);
    EXPECT_TRUE(engine.ddc().sync([&] { return engine.ddc().supportsDDC(kWall); }));
    EXPECT_EQ(i2c.searches(), searches);

    displays.unplug(kOffice);
    displays.reconfigure(kWall, DisplayChange::disabled | 0x4);
    time.settle();
    EXPECT_EQ(displaysChanged, 2);
    EXPECT_TRUE(engine.ddc().sync([&] { return engine.ddc().supportsDDC(kWall); }));
    EXPECT_EQ(i2c.searches(), searches + 1);
}

TEST_F(DisplayBrightnessEngineTest, ListChangesRewriteDimmedDisplaysFromTheirPresentTables) {
    slide(kPanel, 0.0F, 0.0F);
    display(kPanel).gamma = SimDisplays::linearProfile();
    displays.reconfigure(kPanel, DisplayChange::enabled);
    EXPECT_FLOAT_EQ(peak(kPanel), 0.15F);
}

}  // namespace
}  // namespace orv
