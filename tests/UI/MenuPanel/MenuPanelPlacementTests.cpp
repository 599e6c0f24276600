#include "UI/MenuPanel/MenuPanelPlacement.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MenuPanelPlacement, UnderTheStatusItemAboveABottomOneOrAtThePointer) {
    const Rect screen{0, 0, 1920, 1080};
    struct Case {
        std::optional<Rect> item;
        Point pointer;
        Point origin;
    };
    const std::vector<Case> cases{
        {Rect{900, 0, 24, 24}, {5, 5}, {912 - 180, 24 + MenuPanelPlacement::kGap}},
        // Kept on the screen at its right edge.
        {Rect{1900, 0, 20, 24}, {5, 5}, {1920 - 360, 24 + MenuPanelPlacement::kGap}},
        // A tray in a bottom panel: above it.
        {Rect{1800, 1050, 24, 30}, {5, 5}, {1920 - 360, 1050 - 500 - MenuPanelPlacement::kGap}},
        {std::nullopt, {400, 300}, {220, 300}},
        {std::nullopt, {10, 1000}, {0, 1080 - 500}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuPanelPlacement::origin(c.item, c.pointer, 360, 500, screen), c.origin)
            << c.origin.x << "," << c.origin.y;
    }
}

}  // namespace
}  // namespace orv
