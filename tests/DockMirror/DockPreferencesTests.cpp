#include "DockMirror/DockPreferences.hpp"
#include "DockEntryFixtures.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace dock_fixtures;

TEST(DockPreferences, AbsentOrEmptyDomainGivesTheDefaults) {
    const RawDock expected{{}, {}, DockMetrics{48, false, 64, "bottom", false}};
    EXPECT_EQ(readDockPreferences(nullptr), expected);
    InMemoryUserDefaults empty;
    EXPECT_EQ(readDockPreferences(&empty), expected);
}

TEST(DockPreferences, SizesAreClamped) {
    struct Case {
        std::optional<PropertyListValue> tileSize;
        std::optional<PropertyListValue> largeSize;
        double expectedTile;
        double expectedLarge;
    };
    const Case cases[] = {
        {PropertyListValue(10), std::nullopt, 16, 64},
        {PropertyListValue(200.0), std::nullopt, 128, 64},
        {PropertyListValue(0), std::nullopt, 48, 64},
        {PropertyListValue(-5), std::nullopt, 48, 64},
        {PropertyListValue("36"), std::nullopt, 48, 64},
        {PropertyListValue(36.5), PropertyListValue(80), 36.5, 80},
        {std::nullopt, PropertyListValue(40), 48, 48},
        {std::nullopt, PropertyListValue(300.0), 48, 160},
        {std::nullopt, PropertyListValue(-1), 48, 64},
        // The default large size is not raised to a larger tile.
        {PropertyListValue(100), std::nullopt, 100, 64},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults dock;
        if (c.tileSize) {
            dock.set("tilesize", *c.tileSize);
        }
        if (c.largeSize) {
            dock.set("largesize", *c.largeSize);
        }
        const DockMetrics metrics = readDockPreferences(&dock).metrics;
        EXPECT_EQ(metrics.tileSize, c.expectedTile);
        EXPECT_EQ(metrics.largeSize, c.expectedLarge);
    }
}

TEST(DockPreferences, FlagsAndOrientationAsStored) {
    InMemoryUserDefaults dock;
    dock.set("magnification", true);
    dock.set("show-recents", true);
    dock.set("orientation", "top");
    EXPECT_EQ(readDockPreferences(&dock).metrics, (DockMetrics{48, true, 64, "top", true}));

    dock.set("magnification", 1);
    dock.set("orientation", 2);
    const DockMetrics wrongTypes = readDockPreferences(&dock).metrics;
    EXPECT_FALSE(wrongTypes.magnification);
    EXPECT_EQ(wrongTypes.orientation, "bottom");
}

// One element the Dock could not have written must not hide every pin.
TEST(DockPreferences, AnElementThatIsNoDictionaryIsSkippedAlone) {
    InMemoryUserDefaults dock;
    dock.set(kPersistentAppsKey, PropertyListValue::Array{app("Mail", "com.apple.mail"), PropertyListValue(7),
                                                          app("Notes", "com.apple.Notes")});
    dock.set(kPersistentOthersKey, "not a list");

    const RawDock raw = readDockPreferences(&dock);
    EXPECT_EQ(raw.persistentApps,
              (std::vector<DockEntry>{app("Mail", "com.apple.mail"), app("Notes", "com.apple.Notes")}));
    EXPECT_TRUE(raw.persistentOthers.empty());
}

}  // namespace
}  // namespace orv
