#include "DockBarFixture.hpp"

#include "DockMirror/DockBarGeometry.hpp"
#include "UI/DockMirror/DockBarDrawing.hpp"
#include "UI/DockMirror/DockBarHitTest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using namespace DockBarDrawing;

TEST(DockBarDrawing, TilesStandInTheSlotsTheFormulasGiveThemOnEveryEdge) {
    struct Case {
        const char* orientation;
        double width, height;
        Rect background;
    };
    const Case cases[] = {
        {"bottom", 241.0, 98.36, {0, 28.0, 241.0, 70.36}},
        {"left", 214.36, 241.0, {0, 0, 70.36, 241.0}},
        {"right", 214.36, 241.0, {144.0, 0, 70.36, 241.0}},
    };
    for (const Case& c : cases) {
        DockBarModel model;
        setUpBar(model, c.orientation);
        const Drawing bar = drawing(model);
        EXPECT_NEAR(bar.width, c.width, 1e-9) << c.orientation;
        EXPECT_NEAR(bar.height, c.height, 1e-9) << c.orientation;
        EXPECT_NEAR(bar.background.x, c.background.x, 1e-9) << c.orientation;
        EXPECT_NEAR(bar.background.y, c.background.y, 1e-9) << c.orientation;
        EXPECT_NEAR(bar.background.width, c.background.width, 1e-9) << c.orientation;
        EXPECT_NEAR(bar.background.height, c.background.height, 1e-9) << c.orientation;
        EXPECT_DOUBLE_EQ(bar.cornerRadius, 16.32);
        ASSERT_EQ(bar.tiles.size(), 5U);
        const std::vector<DockTileKind> kinds = model.tileKinds();
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            const TileDrawing& tile = bar.tiles[index];
            const bool separator = kinds[index] == DockTileKind::separator;
            const Rect& drawn = separator ? tile.separatorLine : tile.icon;
            const double along = bar.edge == Edge::bottom ? drawn.midX() : drawn.midY();
            EXPECT_NEAR(along, DockBarGeometry::tileCenter(index, kinds, 48), 1e-9) << c.orientation << index;
        }
    }
}

TEST(DockBarDrawing, IconsSitAgainstTheScreenEdgeWithTheIndicatorBetween) {
    DockBarModel model;
    for (const char* orientation : {"bottom", "left", "right"}) {
        setUpBar(model, orientation);
        const Drawing bar = drawing(model);
        const TileDrawing& finder = bar.tiles[0];
        const TileDrawing& separator = bar.tiles[3];
        switch (bar.edge) {
            case Edge::bottom:
                EXPECT_NEAR(finder.icon.maxY(), 98.36 - 7.68 - 6.5, 1e-9);
                EXPECT_NEAR(finder.indicator.maxY(), 98.36 - 7.68, 1e-9);
                EXPECT_NEAR(finder.scaleAnchor.y, finder.icon.maxY(), 1e-9);
                EXPECT_NEAR(separator.separatorLine.height, 31.68, 1e-9);
                EXPECT_NEAR(separator.separatorLine.maxY(), 98.36 - 7.68 - 2.88, 1e-9);
                break;
            case Edge::left:
                EXPECT_NEAR(finder.indicator.x, 7.68, 1e-9);
                EXPECT_NEAR(finder.icon.x, 7.68 + 6.5, 1e-9);
                EXPECT_NEAR(finder.scaleAnchor.x, finder.icon.x, 1e-9);
                EXPECT_NEAR(separator.separatorLine.width, 31.68, 1e-9);
                break;
            case Edge::right:
                EXPECT_NEAR(finder.indicator.maxX(), 214.36 - 7.68, 1e-9);
                EXPECT_NEAR(finder.icon.maxX(), 214.36 - 7.68 - 6.5, 1e-9);
                EXPECT_NEAR(finder.scaleAnchor.x, finder.icon.maxX(), 1e-9);
                EXPECT_NEAR(separator.separatorLine.maxX(), 214.36 - 7.68 - 2.88, 1e-9);
                break;
        }
    }
}

TEST(DockBarDrawing, TheHoverLabelFloatsOverItsTileWithinTheBar) {
    struct Case {
        const char* orientation;
        double tileSize;
        std::size_t tiles;
        const char* hovered;
        std::optional<std::string> label;
        std::optional<Point> anchor;
        double maxWidth;
    };
    const Case cases[] = {
        // Pushed right from the first tile's centre 31.68: the label stays inside the bar's length.
        {"bottom", 48, 5, "app:finder", "Finder", Point{120, 11}, 225},
        // And left from the Trash's 209.32.
        {"bottom", 48, 5, "trash", "Trash", Point{121, 11}, 225},
        // One tile of 16 on a side bar 30 high: moved down by 6 from the column's top.
        {"left", 16, 1, "app:finder", "Finder", Point{41, 6}, 128},
        {"right", 16, 1, "app:finder", "Finder", Point{140, 6}, 128},
        // An empty label, or a hovered tile a refresh took away, floats nothing.
        {"bottom", 48, 5, "app:finder", "", std::nullopt, 0},
        {"bottom", 48, 5, "gone", "Gone", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        DockBarModel model;
        std::vector<DockRenderTile> tiles = threeAppsSeparatorTrash();
        tiles.resize(c.tiles);
        setUpBar(model, c.orientation, c.tileSize, tiles);
        model.setHoveredTileID(c.hovered);
        model.setHoveredTileLabel(c.label);
        const std::optional<LabelPlacement> placement = labelPlacement(model);
        ASSERT_EQ(placement.has_value(), c.anchor.has_value()) << c.orientation << c.hovered;
        if (placement) {
            EXPECT_NEAR(placement->anchor.x, c.anchor->x, 1e-9) << c.orientation << c.hovered;
            EXPECT_NEAR(placement->anchor.y, c.anchor->y, 1e-9) << c.orientation << c.hovered;
            EXPECT_DOUBLE_EQ(placement->maxWidth, c.maxWidth) << c.orientation << c.hovered;
        }
    }
}

TEST(DockBarDrawing, TheLabelBoxIsPaddedAndHeldToItsWidestOnItsAnchor) {
    struct Case {
        LabelPlacement placement;
        double textWidth;
        Rect frame;
    };
    const Case cases[] = {
        {{Edge::bottom, {120, 11}, 225}, 40, {91, 2, 58, 18}},
        {{Edge::bottom, {120, 11}, 225}, 400, {7.5, 2, 225, 18}},
        {{Edge::left, {41, 6}, 128}, 40, {41, 6, 58, 18}},
        {{Edge::right, {140, 6}, 128}, 200, {12, 6, 128, 18}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelFrame(c.placement, c.textWidth), c.frame) << c.textWidth;
    }
}

TEST(DockBarDrawing, IconScaleAndShadeFollowHoverPressAndMagnification) {
    struct Case {
        bool magnification;
        double tileSize;
        double largeSize;
        TileLook look;
        double scale;
        double brightness;
    };
    const Case cases[] = {
        {true, 48, 64, {1, 0}, 64.0 / 48, 0},
        {true, 48, 64, {1, 1}, 61.44 / 48, -0.22},
        {true, 48, 64, {0, 0}, 1, 0},
        {false, 48, 64, {1, 0}, 1, 0},
        {false, 48, 64, {1, 1}, 0.96, -0.22},
        // Tiles larger than the large size are not shrunk when hovered.
        {true, 100, 64, {1, 0}, 1, 0},
        {true, 0, 64, {1, 0}, 1, 0},
        // Half way through the animations.
        {true, 48, 64, {0.5, 0.5}, (1 + 1.0 / 6) * 0.98, -0.11},
    };
    for (const Case& c : cases) {
        DockMetrics metrics;
        metrics.magnification = c.magnification;
        metrics.tileSize = c.tileSize;
        metrics.largeSize = c.largeSize;
        EXPECT_NEAR(iconScale(metrics, c.look), c.scale, 1e-9) << c.tileSize << " " << c.look.hover;
        EXPECT_NEAR(brightnessShift(c.look), c.brightness, 1e-9) << c.look.press;
    }
}

TEST(DockBarDrawing, OnlyRunningApplicationsShowTheirIndicator) {
    struct Case {
        bool shows;
        DockTileKind kind;
        bool running;
        bool indicator;
    };
    const Case cases[] = {
        {true, DockTileKind::app, true, true},      {true, DockTileKind::app, false, false},
        {true, DockTileKind::folder, true, false},  {true, DockTileKind::trash, true, false},
        {false, DockTileKind::app, true, false},
    };
    for (const Case& c : cases) {
        const DockBarStyle style{1.0, c.shows};
        EXPECT_EQ(showsRunningIndicator(style, dockTile("t", c.kind, "T", c.running)), c.indicator)
            << static_cast<int>(c.kind) << c.running << c.shows;
    }
}

TEST(DockBarHitTest, EachTileOwnsItsExtentAndHalfTheGaps) {
    struct Case {
        const char* orientation;
        double width, height;
        Point point;
        std::optional<std::string> tile;
    };
    const Case cases[] = {
        // Sums of decimal extents are not exact in binary: cases beside a boundary lie just inside it.
        {"bottom", 241.0, 90, {4.8, 30}, "app:finder"},
        {"bottom", 241.0, 90, {58.56, 30}, "app:finder"},
        {"bottom", 241.0, 90, {58.57, 30}, "app:1"},
        {"bottom", 241.0, 90, {166.0, 30}, "app:2"},
        {"bottom", 241.0, 90, {170, 30}, "sep"},
        {"bottom", 241.0, 90, {182.4, 30}, "sep"},
        {"bottom", 241.0, 90, {236.2, 0}, "trash"},
        {"bottom", 241.0, 90, {30, 70.36}, "app:finder"},
        {"bottom", 241.0, 90, {3, 30}, std::nullopt},
        {"bottom", 241.0, 90, {238, 30}, std::nullopt},
        // The magnification room above the strip.
        {"bottom", 241.0, 90, {30, 80}, std::nullopt},
        // Up a side bar the first tile is the top one.
        {"left", 70.36, 241.0, {30, 236.2}, "app:finder"},
        {"left", 70.36, 241.0, {30, 182.44}, "app:finder"},
        {"left", 70.36, 241.0, {30, 58.6}, "sep"},
        {"left", 70.36, 241.0, {30, 4.85}, "trash"},
        {"left", 70.36, 241.0, {30, 3}, std::nullopt},
        {"left", 70.36, 241.0, {71, 200}, std::nullopt},
        // A right bar's strip lies against the view's right side.
        {"right", 100, 241.0, {50, 200}, "app:finder"},
        {"right", 100, 241.0, {20, 200}, std::nullopt},
    };
    for (const Case& c : cases) {
        DockBarModel model;
        setUpBar(model, c.orientation);
        const std::optional<DockTileSpec> hit = dockTileAt(model, c.width, c.height, c.point);
        EXPECT_EQ(hit ? std::optional(hit->id) : std::nullopt, c.tile)
            << c.orientation << " " << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace orv
