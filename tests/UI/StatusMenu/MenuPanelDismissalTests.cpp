#include "UI/StatusMenu/MenuPanelDismissal.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MenuPanelDismissal, ClicksElsewhereClose) {
    const Rect popover{1000, 500, 300, 400};
    const std::vector<Rect> exempt = {{1210, 876, 30, 24}, {1250, 876, 24, 24}};
    const struct {
        const char* name;
        double x;
        double y;
        std::optional<Rect> window;
        bool closes;
    } cases[] = {
        {"inside the popover", 1100, 700, popover, false},
        {"on a fallback panel", 1220, 890, popover, false},
        {"on the status button", 1260, 880, popover, false},
        {"anywhere else", 200, 200, popover, true},
        {"the popover's top edge is inside", 1100, 900, popover, false},
        {"its bottom edge is outside", 1100, 500, popover, true},
        {"its right edge is outside", 1300, 700, popover, true},
        {"no popover window yet", 1100, 700, std::nullopt, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuPanelDismissal::closesOnClick(c.x, c.y, c.window, exempt), c.closes) << c.name;
    }
}

TEST(MenuPanelDismissal, EscapeIsUsedUpOnlyWhenItClosedThePopover) {
    int asked = 0;
    const auto closes = [&] {
        ++asked;
        return true;
    };
    const auto nothingShown = [&] {
        ++asked;
        return false;
    };
    EXPECT_TRUE(MenuPanelDismissal::handleKeyDown(53, closes));
    EXPECT_FALSE(MenuPanelDismissal::handleKeyDown(53, nothingShown));
    EXPECT_FALSE(MenuPanelDismissal::handleKeyDown(53, nullptr));
    EXPECT_FALSE(MenuPanelDismissal::handleKeyDown(36, closes));
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace orv
