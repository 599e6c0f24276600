#include "Displays/DisplayGammaController.hpp"
#include "Displays/UsualDesk.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

GammaTable table(std::vector<float> red, std::vector<float> green, std::vector<float> blue) {
    return {std::move(red), std::move(green), std::move(blue)};
}

TEST(DisplayGammaTransform, DimsWarmsAndInvertsTheBaseline) {
    const GammaTable base = table({0.0F, 0.5F, 1.0F}, {0.0F, 0.5F, 1.0F}, {0.0F, 0.5F, 1.0F});
    struct Case {
        const char* what;
        float dim;
        float warmth;
        bool inverted;
        GammaTable expected;
    };
    const Case cases[] = {
        {"neutral", 1.0F, 0.0F, false, base},
        {"nearly neutral", 0.9995F, 0.0005F, false, base},
        {"dimmed", 0.5F, 0.0F, false, table({0, 0.25F, 0.5F}, {0, 0.25F, 0.5F}, {0, 0.25F, 0.5F})},
        {"fully warm, red untouched", 1.0F, 1.0F, false, table({0, 0.5F, 1}, {0, 0.36F, 0.72F}, {0, 0.225F, 0.45F})},
        {"warmth past 1 counts as 1", 1.0F, 3.0F, false, table({0, 0.5F, 1}, {0, 0.36F, 0.72F}, {0, 0.225F, 0.45F})},
        {"dim 0 stops at 0.05", 0.0F, 0.0F, false, table({0, 0.025F, 0.05F}, {0, 0.025F, 0.05F}, {0, 0.025F, 0.05F})},
        {"inverted only", 1.0F, 0.0F, true, table({1, 0.5F, 0}, {1, 0.5F, 0}, {1, 0.5F, 0})},
        {"dimmed then reversed", 0.5F, 0.0F, true, table({0.5F, 0.25F, 0}, {0.5F, 0.25F, 0}, {0.5F, 0.25F, 0})},
    };
    for (const Case& c : cases) {
        const GammaTable result = DisplayGammaController::transformedTable(base, c.inverted, c.dim, c.warmth);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(result.red[i], c.expected.red[i]) << c.what << " red " << i;
            EXPECT_FLOAT_EQ(result.green[i], c.expected.green[i]) << c.what << " green " << i;
            EXPECT_FLOAT_EQ(result.blue[i], c.expected.blue[i]) << c.what << " blue " << i;
        }
    }
}

class DisplayGammaControllerTest : public ::testing::Test {
protected:
    DisplayGammaControllerTest() { displays.addUsualDesk(); }

    const GammaTable& live(DisplayId id) { return displays.find(id)->gamma; }
    // A table left dark by an earlier run, whose profile is the usual ramp.
    void leaveDark(DisplayId id, float scale) {
        displays.find(id)->gamma =
            DisplayGammaController::transformedTable(SimDisplays::linearProfile(), false, scale, 0);
    }

    SimTime time;
    SimDisplays displays;
    SimGammaTables tables{displays};
    DisplayGammaController gamma{tables, time.mainQueue()};
};

TEST_F(DisplayGammaControllerTest, ADimFactorOfZeroIsKeptAtTheFloor) {
    gamma.apply(kPanel, 0.0F, 0.0F, false);
    EXPECT_EQ(gamma.state(kPanel), (DisplayGammaState{0.05F, 0.0F, false}));
    EXPECT_FLOAT_EQ(live(kPanel).red.back(), 0.05F);
}

TEST_F(DisplayGammaControllerTest, GoingNeutralWritesTheBaselineBackAndKeepsItForTheNextChange) {
    gamma.apply(kPanel, 0.5F, 0.0F, false);
    displays.find(kPanel)->profileGamma = table({0.3F}, {0.3F}, {0.3F});
    gamma.apply(kPanel, 1.0F, 0.0F, false);
    EXPECT_EQ(live(kPanel), SimDisplays::linearProfile());
    EXPECT_EQ(gamma.state(kPanel), DisplayGammaState{});

    gamma.apply(kPanel, 0.5F, 0.0F, false);
    EXPECT_EQ(live(kPanel), DisplayGammaController::transformedTable(SimDisplays::linearProfile(), false, 0.5F, 0.0F));
    EXPECT_EQ(displays.colorProfileRestores(), 0);
}

TEST_F(DisplayGammaControllerTest, ATableLeftDarkIsRestoredBeforeItBecomesTheBaseline) {
    struct Case {
        float leftAt;
        int restores;
    };
    // The live table's last sample is its peak: 0.5 is a stale dim, 0.7 is not.
    const Case cases[] = {{0.5F, 1}, {0.7F, 0}};
    for (const Case& c : cases) {
        SimDisplays desk;
        desk.addUsualDesk();
        SimGammaTables deskTables{desk};
        DisplayGammaController controller{deskTables, time.mainQueue()};
        desk.find(kPanel)->gamma =
            DisplayGammaController::transformedTable(SimDisplays::linearProfile(), false, c.leftAt, 0);
        const GammaTable baseline = c.restores > 0 ? SimDisplays::linearProfile() : desk.find(kPanel)->gamma;

        controller.apply(kPanel, 0.5F, 0.0F, false);
        EXPECT_EQ(desk.colorProfileRestores(), c.restores) << c.leftAt;
        EXPECT_EQ(desk.find(kPanel)->gamma, DisplayGammaController::transformedTable(baseline, false, 0.5F, 0.0F))
            << c.leftAt;
    }
}

TEST_F(DisplayGammaControllerTest, RecoveringAStaleDimKeepsTheOtherDisplaysStates) {
    gamma.apply(kStudio, 1.0F, 0.6F, false);
    leaveDark(kPanel, 0.4F);
    gamma.apply(kPanel, 1.0F, 0.0F, true);

    EXPECT_EQ(displays.colorProfileRestores(), 1);
    EXPECT_EQ(live(kStudio), DisplayGammaController::transformedTable(SimDisplays::linearProfile(), false, 1, 0.6F));
    EXPECT_EQ(live(kPanel), DisplayGammaController::transformedTable(SimDisplays::linearProfile(), true, 1, 0));
}

TEST_F(DisplayGammaControllerTest, QuittingRestoresProfilesOnlyAfterAChange) {
    gamma.restoreAll();
    EXPECT_EQ(displays.colorProfileRestores(), 0);

    gamma.apply(kStudio, 1.0F, 0.3F, false);
    gamma.restoreAll();
    EXPECT_EQ(displays.colorProfileRestores(), 1);
    EXPECT_EQ(gamma.state(kStudio), DisplayGammaState{});
}

TEST_F(DisplayGammaControllerTest, WakeRewritesChangedDisplaysFromTheirPresentTablesAfterASecond) {
    gamma.apply(kPanel, 0.5F, 0.0F, false);
    const GammaTable restoredByTheSystem = table({0.0F, 0.9F}, {0.0F, 0.9F}, {0.0F, 0.9F});
    displays.find(kPanel)->gamma = restoredByTheSystem;
    const int studioWrites = displays.find(kStudio)->gammaWrites;

    gamma.systemDidWake();
    time.advance(0.9);
    EXPECT_EQ(live(kPanel), restoredByTheSystem);
    time.advance(0.1);
    EXPECT_EQ(live(kPanel), DisplayGammaController::transformedTable(restoredByTheSystem, false, 0.5F, 0.0F));
    EXPECT_EQ(displays.find(kStudio)->gammaWrites, studioWrites);
}

TEST_F(DisplayGammaControllerTest, ADisplayWithoutATableIsLeftAlone) {
    displays.find(kStudio)->gamma = {};
    gamma.apply(kStudio, 0.5F, 0.0F, false);
    EXPECT_EQ(displays.find(kStudio)->gammaWrites, 0);
    EXPECT_EQ(gamma.state(kStudio), (DisplayGammaState{0.5F, 0.0F, false}));
}

}  // namespace
}  // namespace orv
