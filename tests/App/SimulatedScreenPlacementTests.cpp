#include "App/Simulated/SimulatedScreenPlacement.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// The simulated desktop's built-in panel and a monitor beside it, and a screen of this computer smaller than both.
const std::vector<Rect> kSimulatedScreens{{0, 0, 1512, 982}, {1512, 0, 2560, 1440}};
constexpr Rect kThisScreen{0, 0, 1920, 1080};

TEST(SimulatedScreenPlacement, AWindowKeepsItsPlaceBetweenTheEdgesOfItsScreenOnThisOne) {
    const struct {
        const char* name;
        Rect frame;
        Rect shown;
    } cases[] = {
        // Centred 8 points above the monitor's bottom edge: centred, about 6 points above this screen's.
        {"a bar centred at the bottom", {2590, 1362, 404, 70}, {758, 1004.10, 404, 70}},
        {"a bar at the left edge", {1520, 520, 70, 400}, {5.94, 340, 70, 400}},
        {"a window at the top left of the built-in panel", {0, 0, 300, 200}, {0, 0, 300, 200}},
        // Parked past the bottom edge: as far past this screen's.
        {"a bar parked below the bottom edge", {2590, 1444, 404, 70}, {758, 1084, 404, 70}},
        {"a window as wide as its screen", {1512, 600, 2560, 100}, {0, 438.81, 2560, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect shown = shownOnThisScreen(c.frame, kSimulatedScreens, kThisScreen);
        EXPECT_NEAR(shown.x, c.shown.x, 0.01);
        EXPECT_NEAR(shown.y, c.shown.y, 0.01);
        EXPECT_EQ(shown.width, c.shown.width);
        EXPECT_EQ(shown.height, c.shown.height);
    }
    EXPECT_EQ(shownOnThisScreen({5, 6, 7, 8}, {}, kThisScreen), (Rect{5, 6, 7, 8}));
}

}  // namespace
}  // namespace orv
