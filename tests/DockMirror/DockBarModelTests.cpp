#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockBarModel.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace DockBarGeometry;
using Kind = DockTileKind;

const std::vector<Kind> kThreeAppsSeparatorTrash{Kind::app, Kind::app, Kind::app, Kind::separator, Kind::trash};

TEST(DockBarGeometry, QuantitiesAtTheEdgesOfTheirClamps) {
    struct Case {
        double tileSize;
        std::vector<Kind> kinds;
        bool magnification;
        double largeSize;
        double padding, spacing, separator, length, thickness, hit;
    };
    const Case cases[] = {
        {48, kThreeAppsSeparatorTrash, false, 64, 7.68, 5.76, 10.6, 241.0, 74.36, 70.36},
        {48, kThreeAppsSeparatorTrash, true, 64, 7.68, 5.76, 10.6, 241.0, 86.36, 70.36},
        // A large size below the tile gives no room.
        {48, kThreeAppsSeparatorTrash, true, 40, 7.68, 5.76, 10.6, 241.0, 70.36, 70.36},
        {16, {Kind::app}, false, 64, 7, 4, 7, 30, 41, 37},
        {48, {}, false, 64, 7.68, 5.76, 10.6, 15.36, 74.36, 70.36},
        // Large tiles: the room grows with the tile once 0.08 t passes 4.
        {100, {Kind::app, Kind::app}, false, 64, 16, 12, 21, 244, 147, 139},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(barPadding(c.tileSize), c.padding) << c.tileSize;
        EXPECT_DOUBLE_EQ(tileSpacing(c.tileSize), c.spacing) << c.tileSize;
        EXPECT_DOUBLE_EQ(separatorExtent(c.tileSize), c.separator) << c.tileSize;
        EXPECT_NEAR(barLength(c.kinds, c.tileSize), c.length, 1e-9) << c.tileSize;
        EXPECT_NEAR(barThickness(c.tileSize, c.magnification, c.largeSize), c.thickness, 1e-9) << c.tileSize;
        EXPECT_NEAR(hitThickness(c.tileSize), c.hit, 1e-9) << c.tileSize;
    }
}

TEST(DockBarGeometry, TileCentresAndBarSizeByEdge) {
    const double expected[] = {31.68, 85.44, 139.2, 174.26, 209.32};
    for (std::size_t index = 0; index < kThreeAppsSeparatorTrash.size(); ++index) {
        EXPECT_NEAR(tileCenter(index, kThreeAppsSeparatorTrash, 48), expected[index], 1e-9) << index;
    }
    EXPECT_DOUBLE_EQ(tileCenter(0, {}, 48), 7.68);

    for (const char* orientation : {"bottom", "", "top", "Left"}) {
        EXPECT_EQ(barSize(kThreeAppsSeparatorTrash, false, orientation, 48, 64).width,
                  barLength(kThreeAppsSeparatorTrash, 48))
            << orientation;
    }
    for (const char* orientation : {"left", "right"}) {
        const BarSize size = barSize(kThreeAppsSeparatorTrash, false, orientation, 48, 64);
        EXPECT_NEAR(size.width, 74.36, 1e-9) << orientation;
        EXPECT_NEAR(size.height, 241.0, 1e-9) << orientation;
    }
}

DockRenderTile tile(const std::string& id, Kind kind = Kind::app) {
    return DockRenderTile{DockTileSpec{.id = id, .kind = kind, .label = id}, std::nullopt};
}

TEST(DockBarModel, HoverStateFollowsTheTiles) {
    DockBarModel model;
    EXPECT_EQ(model.hoveredTileIndex(), std::nullopt);
    model.setTiles({tile("app:finder"), tile("app:1"), tile("sep", Kind::separator), tile("trash", Kind::trash)});
    EXPECT_EQ(model.tileKinds(), (std::vector<Kind>{Kind::app, Kind::app, Kind::separator, Kind::trash}));

    model.setHoveredTileID("app:1");
    model.setHoveredTileLabel("Mail");
    EXPECT_EQ(model.hoveredTileIndex(), 1U);
    EXPECT_EQ(model.visibleHoverLabel(), "Mail");

    // A refresh that takes the hovered tile away leaves no hovered index.
    model.setTiles({tile("app:finder"), tile("trash", Kind::trash)});
    EXPECT_EQ(model.hoveredTileIndex(), std::nullopt);

    model.setHoveredTileLabel("");
    EXPECT_EQ(model.visibleHoverLabel(), std::nullopt);
}

TEST(DockBarModel, InteractionWritesAnnounceOnlyRealChanges) {
    DockBarModel model;
    int announcements = 0;
    const Subscription counting = model.willChange().connect([&] { ++announcements; });

    model.setHoveredTileID("app:1");
    model.setHoveredTileID("app:1");
    model.setPressedTileID(std::nullopt);
    model.setHoveredTileLabel(std::nullopt);
    EXPECT_EQ(announcements, 1);

    model.setHoveredTileID(std::nullopt);
    model.setTiles({});
    model.setMetrics(DockMetrics{});
    model.setStyle(DockBarStyle{0.5, false});
    EXPECT_EQ(announcements, 5);
    EXPECT_EQ(model.style(), (DockBarStyle{0.5, false}));
}

}  // namespace
}  // namespace orv
