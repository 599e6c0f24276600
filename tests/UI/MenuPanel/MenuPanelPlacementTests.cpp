#include "UI/MenuPanel/MenuPanelPlacement.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr double kGap = MenuPanelPlacement::kGap;

// The popover lies whole within the usable area and never over the item it opened from; a panel taller than
// the room there gets a shorter frame, in which it scrolls.
TEST(MenuPanelPlacement, WholeOnScreenAndOffItsStatusItem) {
    struct Case {
        const char* what;
        Rect area;
        std::optional<Rect> item;
        Point pointer;
        double height;
        Rect frame;
    };
    const Rect wide{0, 0, 1920, 1080};
    // 1280×720 with a 29-point top panel, the smallest screen the panel is made for.
    const Rect small{0, 29, 1280, 691};
    const std::vector<Case> cases{
        {"under the item", wide, Rect{900, 0, 24, 24}, {5, 5}, 500, {912 - 180, 24 + kGap, 360, 500}},
        {"kept in at the right edge", wide, Rect{1900, 0, 20, 24}, {5, 5}, 500, {1920 - 360, 24 + kGap, 360, 500}},
        {"above a bottom tray", wide, Rect{1800, 1050, 24, 30}, {5, 5}, 500,
         {1920 - 360, 1050 - 500 - kGap, 360, 500}},
        {"at the pointer", wide, std::nullopt, {400, 300}, 500, {220, 300, 360, 500}},
        {"at the pointer, lifted to fit", wide, std::nullopt, {10, 1000}, 500, {0, 1080 - 500, 360, 500}},
        {"tall panel under a top tray", small, Rect{1240, 2, 24, 24}, {5, 5}, 947,
         {1280 - 360, 26 + kGap, 360, 720 - 26 - kGap}},
        {"tall panel above a bottom tray", Rect{0, 0, 1280, 690}, Rect{1240, 694, 24, 24}, {5, 5}, 818,
         {1280 - 360, 0, 360, 694 - kGap}},
        {"tall panel at the pointer", small, std::nullopt, {600, 400}, 818, {420, 29, 360, 691}},
        {"an item inside the area", small, Rect{1250, 40, 30, 30}, {5, 5}, 818,
         {1280 - 360, 70 + kGap, 360, 720 - 70 - kGap}},
    };
    for (const Case& c : cases) {
        const Rect frame = MenuPanelPlacement::frame(c.item, c.pointer, 360, c.height, c.area);
        EXPECT_EQ(frame, c.frame) << c.what << ": " << frame.x << "," << frame.y << " " << frame.height;
        EXPECT_GE(frame.y, c.area.y) << c.what;
        EXPECT_LE(frame.maxY(), c.area.maxY()) << c.what;
        if (c.item) {
            EXPECT_TRUE(frame.maxY() <= c.item->y || frame.y >= c.item->maxY()) << c.what;
        }
    }
}

}  // namespace
}  // namespace orv
