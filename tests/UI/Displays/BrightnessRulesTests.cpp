#include "UI/Displays/BrightnessRules.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Display = DisplayBrightnessController::Display;
using BrightnessRules::PercentTone;

Display display(float value, bool known, bool controllable, bool needsPermission = false) {
    Display result;
    result.value = value;
    result.brightnessKnown = known;
    result.controllable = controllable;
    result.needsPermission = needsPermission;
    return result;
}

TEST(BrightnessRules, TheRowShowsTheLevelItsToneAndItsNotes) {
    struct Case {
        Display display;
        const char* percent;
        PercentTone tone;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        {display(0.125F, true, true), "13%", PercentTone::normal, std::nullopt},
        {display(0.124F, true, true), "12%", PercentTone::normal, std::nullopt},
        {display(1.0F, true, true), "100%", PercentTone::normal, std::nullopt},
        {display(1.5F, true, true), "150%", PercentTone::boosted, std::nullopt},
        {display(0.5F, false, true), "—", PercentTone::normal,
         "Current brightness couldn't be read. Drag the slider knob to set it."},
        // Neither controllable nor readable: only the note that says why it cannot be set.
        {display(0.5F, false, false), "—", PercentTone::inactive,
         "This display doesn't respond to DDC/CI brightness control."},
        {display(0.6F, true, false, true), "60%", PercentTone::inactive,
         "Setting this panel's brightness needs permission to write to its backlight."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrightnessRules::percentText(c.display.value, c.display.brightnessKnown), c.percent);
        EXPECT_EQ(BrightnessRules::percentTone(c.display.value, c.display.controllable), c.tone) << c.percent;
        EXPECT_EQ(BrightnessRules::stateNote(c.display), c.note) << c.percent;
    }
}

TEST(BrightnessRules, TheBoostWarningAndTheHeadroomHintFollowTheLevel) {
    struct Case {
        float value;
        float headroom;
        bool warning;
        bool hint;
    };
    const Case cases[] = {
        {1.0F, 1.0F, false, false},
        {1.2F, 1.04F, true, true},
        {1.2F, 1.05F, true, false},
        {0.8F, 1.0F, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrightnessRules::showsBoostWarning(c.value), c.warning) << c.value << " " << c.headroom;
        EXPECT_EQ(BrightnessRules::showsHeadroomHint(c.value, c.headroom), c.hint) << c.value << " " << c.headroom;
    }
    EXPECT_EQ(BrightnessRules::sliderUpper(0.0F), 1.0);
    EXPECT_EQ(BrightnessRules::sliderUpper(1.0F), 2.0);
}

TEST(BrightnessRules, TheWarmToneSwitchStartsAtHalfAndTheSliderStaysInRange) {
    EXPECT_EQ(BrightnessRules::warmthForSwitch(true, {0.0F, false}), 0.5F);
    EXPECT_EQ(BrightnessRules::warmthForSwitch(true, {0.0005F, true}), 0.5F);
    EXPECT_EQ(BrightnessRules::warmthForSwitch(true, {0.3F, false}), 0.3F);
    EXPECT_EQ(BrightnessRules::warmthForSwitch(false, {0.3F, true}), 0.0F);
    EXPECT_EQ(BrightnessRules::warmthFromSlider(1.7), 1.0F);
    EXPECT_EQ(BrightnessRules::warmthFromSlider(-0.2), 0.0F);
    EXPECT_FALSE(BrightnessRules::warmEnabled({BrightnessRules::warmthFromSlider(-0.2), false}));
    EXPECT_EQ(BrightnessRules::warmthText(0.5F), "50%");
}

TEST(BrightnessRules, ThePageIsLoadingEmptyOrAList) {
    Display canBoost = display(1.0F, true, true);
    canBoost.canBoost = true;
    const Display plain = display(1.0F, true, true);
    EXPECT_EQ(BrightnessRules::pageState(true, {plain}), BrightnessRules::PageState::loading);
    EXPECT_EQ(BrightnessRules::pageState(false, {}), BrightnessRules::PageState::empty);
    EXPECT_EQ(BrightnessRules::pageState(false, {plain}), BrightnessRules::PageState::list);
    EXPECT_FALSE(BrightnessRules::showsBoostSection({plain, plain}));
    EXPECT_TRUE(BrightnessRules::showsBoostSection({plain, canBoost}));
}

}  // namespace
}  // namespace orv
