#include "Displays/EDRBoostOverlay.hpp"
#include "Displays/UsualDesk.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

class EDRBoostOverlayTest : public ::testing::Test {
protected:
    EDRBoostOverlayTest() { displays.addUsualDesk(); }

    SimBoostOverlayState& shown(DisplayId id) { return displays.find(id)->overlay; }

    SimTime time;
    SimDisplays displays;
    SimBoostOverlays overlays{displays};
    EDRBoostOverlay boost{overlays, time.mainQueue()};
};

TEST(EDRBoostGain, RisesFromWhiteToThePresentHeadroom) {
    struct Case {
        float level;
        std::optional<ScreenHeadroom> headroom;
        float gain;
    };
    const Case cases[] = {
        {0.0F, ScreenHeadroom{2.0F, 1.6F}, 1.0F}, {0.5F, ScreenHeadroom{2.0F, 1.6F}, 1.3F},
        {1.0F, ScreenHeadroom{2.0F, 1.6F}, 1.6F}, {1.4F, ScreenHeadroom{2.0F, 1.6F}, 1.6F},
        {0.7F, ScreenHeadroom{2.0F, 1.0F}, 1.0F}, {0.7F, std::nullopt, 1.0F},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(EDRBoostOverlay::gain(c.level, c.headroom), c.gain) << c.level;
    }
}

TEST_F(EDRBoostOverlayTest, ALevelOpensOneOverlayAndZeroClosesIt) {
    boost.setBoost(0.5F, kPanel);
    boost.setBoost(1.4F, kPanel);
    EXPECT_TRUE(shown(kPanel).open);
    EXPECT_EQ(shown(kPanel).renders, 2);
    EXPECT_FLOAT_EQ(shown(kPanel).gain, 1.6F);
    EXPECT_FLOAT_EQ(shown(kPanel).alpha, 0.5F);

    boost.setBoost(0.0F, kPanel);
    EXPECT_FALSE(shown(kPanel).open);
}

TEST_F(EDRBoostOverlayTest, NoOverlayWithoutPotentialHeadroomOrADrawingDevice) {
    displays.find(kStudio)->screen.headroom = ScreenHeadroom{1.0F, 1.0F};
    boost.setBoost(0.8F, kStudio);
    EXPECT_FALSE(shown(kStudio).open);

    displays.overlaysAvailable = false;
    boost.setBoost(0.8F, kPanel);
    EXPECT_FALSE(shown(kPanel).open);
    // Nothing of the failed request stays behind to be redrawn later.
    displays.overlaysAvailable = true;
    boost.screenParamsChanged();
    EXPECT_FALSE(shown(kPanel).open);
}

TEST_F(EDRBoostOverlayTest, ScreenChangesRedrawBoostsThatStillFitAndDropTheRest) {
    boost.setBoost(0.5F, kPanel);
    displays.find(kPanel)->screen.headroom = ScreenHeadroom{2.0F, 1.0F};
    boost.screenParamsChanged();
    EXPECT_TRUE(shown(kPanel).open);
    EXPECT_FLOAT_EQ(shown(kPanel).gain, 1.0F);
    EXPECT_FLOAT_EQ(shown(kPanel).alpha, 0.25F);

    displays.find(kPanel)->screen.headroom.reset();
    boost.screenParamsChanged();
    EXPECT_FALSE(shown(kPanel).open);
    displays.find(kPanel)->screen.headroom = ScreenHeadroom{2.0F, 1.6F};
    boost.screenParamsChanged();
    EXPECT_FALSE(shown(kPanel).open);
}

TEST_F(EDRBoostOverlayTest, WakeRedrawsASecondLater) {
    boost.setBoost(0.5F, kPanel);
    boost.systemDidWake();
    time.advance(0.99);
    EXPECT_EQ(shown(kPanel).renders, 1);
    time.advance(0.01);
    EXPECT_EQ(shown(kPanel).renders, 2);
}

}  // namespace
}  // namespace orv
