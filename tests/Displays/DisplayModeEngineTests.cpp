#include "Displays/DisplayModeEngine.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using DisplayModeEngine::ModeInfo;

std::vector<ModeInfo> infos(const std::vector<DisplayMode>& all) {
    std::vector<ModeInfo> result;
    for (const auto& [mode, info] : DisplayModeEngine::modes(all)) {
        result.push_back(info);
    }
    return result;
}

TEST(DisplayModeEngine, KeepsOneUsableModePerPointSizeSmallestFirst) {
    struct Case {
        const char* what;
        std::vector<DisplayMode> all;
        std::vector<ModeInfo> expected;
    };
    const Case cases[] = {
        {"HiDPI wins over a faster plain mode",
         {{1920, 1080, 1920, 1080, 120.0}, {1920, 1080, 3840, 2160, 60.0}},
         {{1920, 1080, 3840, 2160, 60}}},
        {"the same kind goes by refresh rate",
         {{1920, 1080, 1920, 1080, 59.94}, {1920, 1080, 1920, 1080, 144.0}, {1920, 1080, 1920, 1080, 75.0}},
         {{1920, 1080, 1920, 1080, 144}}},
        {"a plain mode never replaces a HiDPI one",
         {{1280, 800, 2560, 1600, 60.0}, {1280, 800, 1280, 800, 120.0}},
         {{1280, 800, 2560, 1600, 60}}},
        {"unusable modes are left out",
         {{720, 480, 720, 480, 60.0, false}, {1024, 768, 1024, 768, 60.0}},
         {{1024, 768, 1024, 768, 60}}},
        {"by point area, then by width",
         {{2560, 1440, 2560, 1440, 60.0},
          {1600, 1200, 1600, 1200, 60.0},
          {1920, 1000, 1920, 1000, 60.0},
          {1024, 768, 1024, 768, 60.0}},
         {{1024, 768, 1024, 768, 60},
          {1600, 1200, 1600, 1200, 60},
          {1920, 1000, 1920, 1000, 60},
          {2560, 1440, 2560, 1440, 60}}},
        {"nothing usable", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(infos(c.all), c.expected) << c.what;
    }
}

TEST(DisplayModeEngine, FindsTheCurrentModeBySizeElseByNearestArea) {
    const std::vector<ModeInfo> modes{{800, 600, 800, 600, 60},
                                      {1200, 800, 1200, 800, 60},
                                      {1000, 1000, 2000, 2000, 60},
                                      {1600, 1000, 1600, 1000, 60}};
    struct Case {
        std::optional<DisplayMode> current;
        int expected;
    };
    const Case cases[] = {
        {DisplayMode{1000, 1000, 1000, 1000, 120.0}, 2},
        {DisplayMode{1500, 1100, 1500, 1100, 60.0}, 3},
        {DisplayMode{900, 600, 900, 600, 60.0}, 0},
        // 1200 x 800 and 1000 x 1000 lie equally far from its area; the earlier one wins.
        {DisplayMode{1400, 700, 1400, 700, 60.0}, 1},
        {std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayModeEngine::currentModeIndex(c.current, modes), c.expected);
    }
    EXPECT_EQ(DisplayModeEngine::currentModeIndex(DisplayMode{1440, 900, 1440, 900, 60.0}, {}), 0);
}

}  // namespace
}  // namespace orv
