#include "DockMirror/DockMovedWindowFrames.hpp"
#include "DockMirror/DockReservedStrip.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace DockReserveGeometry;

constexpr Rect kDisplay{0, 0, 1920, 1080};
// The display less a 25 point menu bar; the real Dock is elsewhere.
constexpr Rect kUsable{0, 25, 1920, 1055};

DockReservedStrip strip(DockAxis axis, Rect band, Rect usable = kUsable) {
    return {.rect = band, .axis = axis, .displayBounds = kDisplay, .usableBounds = usable};
}

TEST(DockReservedStrip, WindowsMoveOutOfTheBandOrShrinkWhereTheDisplayHasNoRoom) {
    const DockReservedStrip bottom = strip(DockAxis::bottom, {0, 960, 1920, 120});
    const DockReservedStrip left = strip(DockAxis::left, {0, 0, 80, 1080});
    const DockReservedStrip right = strip(DockAxis::right, {1840, 0, 80, 1080});
    struct Case {
        const char* name;
        Rect window;
        DockReservedStrip strip;
        std::optional<Rect> expected;
    };
    const Case cases[] = {
        {"lower 40 points in a bottom band move up by 40", {100, 500, 400, 500}, bottom, Rect{100, 460, 400, 500}},
        {"too tall to move up: shrunk under the menu bar", {100, 30, 400, 960}, bottom, Rect{100, 25, 400, 935}},
        {"60 points of room are too few", {100, 30, 400, 960}, strip(DockAxis::bottom, {0, 960, 1920, 120},
                                                                     {0, 900, 1920, 180}), std::nullopt},
        {"61 points of room are enough", {100, 30, 400, 960}, strip(DockAxis::bottom, {0, 960, 1920, 120},
                                                                    {0, 899, 1920, 181}), Rect{100, 899, 400, 61}},
        {"pushed right by a left band", {40, 100, 500, 300}, left, Rect{80, 100, 500, 300}},
        {"too wide to push right: shrunk", {40, 100, 1900, 300}, left, Rect{80, 100, 1840, 300}},
        {"pushed left by a right band", {1500, 100, 400, 300}, right, Rect{1440, 100, 400, 300}},
        {"too wide to push left: shrunk", {10, 100, 1900, 300}, right, Rect{0, 100, 1840, 300}},
        {"clear of the band", {100, 100, 400, 300}, bottom, std::nullopt},
        {"touching the band", {100, 460, 400, 500}, bottom, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(targetFrame(c.window, c.strip), c.expected) << c.name;
    }
}

TEST(DockReservedStrip, OnlyAWindowOverTheWholeDisplayWithinFourPointsCoversIt) {
    EXPECT_TRUE(coversDisplay({0, 0, 1920, 1080}, kDisplay));
    EXPECT_TRUE(coversDisplay({4, 4, 1912, 1072}, kDisplay));
    EXPECT_FALSE(coversDisplay({5, 0, 1915, 1080}, kDisplay));
    EXPECT_FALSE(coversDisplay({0, 0, 1920, 1075}, kDisplay));
}

TEST(DockReservedStrip, UsableBoundsLeaveOutTheInsetsOfTheVisibleFrame) {
    struct Case {
        const char* name;
        Rect bounds;
        Rect frame;
        Rect visible;
        Rect expected;
    };
    const Case cases[] = {
        {"menu bar and a bottom Dock", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 70, 1920, 985},
         {0, 25, 1920, 985}},
        {"a left Dock on a screen below the main one", {0, 1080, 1600, 900}, {0, -900, 1600, 900},
         {64, -900, 1536, 900}, {64, 1080, 1536, 900}},
        {"a right Dock", {1920, 0, 1512, 982}, {1920, 98, 1512, 982}, {1920, 98, 1448, 982},
         {1920, 0, 1448, 982}},
        {"a visible frame larger than the screen gives no negative inset", {0, 0, 800, 600}, {0, 0, 800, 600},
         {-10, -10, 820, 620}, {0, 0, 800, 600}},
        {"insets larger than the display leave nothing", {0, 0, 100, 100}, {0, 0, 100, 100}, {80, 80, 0, 0},
         {80, 20, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usableBounds(c.bounds, c.frame, c.visible), c.expected) << c.name;
    }
}

TEST(DockMovedWindowFrames, EachWindowIsStoredUnderItsNumberWithEightReals) {
    const std::map<std::uint32_t, Rect> original{{4321, {10, 20, 300, 400}}, {7, {0, 0, 50, 60}}};
    const std::map<std::uint32_t, Rect> applied{{4321, {10, -20, 300, 400}}};
    const PropertyListValue::Dictionary stored = DockMovedWindowFrames::encode(original, applied);
    const PropertyListValue::Dictionary expected{
        {"4321", PropertyListValue::Array{10.0, 20.0, 300.0, 400.0, 10.0, -20.0, 300.0, 400.0}},
        {"7", PropertyListValue::Array{0.0, 0.0, 50.0, 60.0, 0.0, 0.0, 50.0, 60.0}},
    };
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(DockMovedWindowFrames::decode(stored),
              (std::vector<DockMovedWindowFrames::Entry>{{4321, {10, 20, 300, 400}, {10, -20, 300, 400}},
                                                         {7, {0, 0, 50, 60}, {0, 0, 50, 60}}}));
}

TEST(DockMovedWindowFrames, AnEntryThatDoesNotReadIsSkippedAndCostsTheOthersNothing) {
    using Array = PropertyListValue::Array;
    const PropertyListValue::Dictionary stored{
        {"1", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
        {"2", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}},
        {"3", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}},
        {"abc", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
        {"-4", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
        {"4294967296", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
        {"5", Array{1.0, 2.0, "three", 4.0, 5.0, 6.0, 7.0, 8.0}},
        {"6", "not a list"},
        // Whole numbers are numbers too.
        {"7", Array{1, 2, 3, 4, 5, 6, 7, 8}},
    };
    EXPECT_EQ(DockMovedWindowFrames::decode(stored),
              (std::vector<DockMovedWindowFrames::Entry>{{1, {1, 2, 3, 4}, {5, 6, 7, 8}},
                                                         {7, {1, 2, 3, 4}, {5, 6, 7, 8}}}));
}

}  // namespace
}  // namespace orv
