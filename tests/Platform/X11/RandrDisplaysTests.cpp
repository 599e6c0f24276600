#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Linux/EdidBlocks.hpp"
#include "Platform/X11/RandrDisplays.hpp"
#include "Platform/X11/RandrGammaTables.hpp"
#include "Platform/X11/ScriptedRandrSession.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr RandrXid kPanel = 0x41;
constexpr RandrXid kMonitor = 0x43;
constexpr RandrXid kPanelCrtc = 0x50;
constexpr RandrXid kMonitorCrtc = 0x51;
constexpr int kRampLength = 4;

const RandrMode kFullHd{.id = 0x60, .width = 1920, .height = 1080, .refreshRate = 60.0, .interlaced = false};
const RandrMode kFullHdInterlaced{.id = 0x61, .width = 1920, .height = 1080, .refreshRate = 30.0, .interlaced = true};
const RandrMode kHd{.id = 0x62, .width = 1280, .height = 720, .refreshRate = 59.94, .interlaced = false};
const RandrMode kPanelMode{.id = 0x63, .width = 2560, .height = 1600, .refreshRate = 120.0, .interlaced = false};

RandrOutput panel() {
    return {.id = kPanel,
            .name = "eDP-1",
            .edid = test::edid({}, 0, {.maker = 0x0DAE, .product = 0x1403, .serial = 0}),
            .crtc = kPanelCrtc,
            .frame = {0, 0, 2560, 1600},
            .primary = false,
            .modes = {kPanelMode},
            .currentMode = kPanelMode.id,
            .gammaSize = kRampLength};
}

RandrOutput monitor() {
    return {.id = kMonitor,
            .name = "HDMI-1",
            .edid = test::namedEdid("Studio 27", {.maker = 0x4C2D, .product = 0x0F2A, .serial = 7}),
            .crtc = kMonitorCrtc,
            .frame = {2560, 0, 1920, 1080},
            .primary = true,
            .modes = {kFullHd, kFullHdInterlaced, kHd},
            .currentMode = kFullHd.id,
            .gammaSize = kRampLength};
}

class RandrDisplaysTest : public ::testing::Test {
protected:
    RandrDisplaysTest() {
        session.shown = {panel(), monitor()};
        session.ramps = {{kPanelCrtc, test::risingRamps(kRampLength)}, {kMonitorCrtc, test::risingRamps(kRampLength)}};
    }

    test::ScriptedRandrSession session;
    NotificationCenter notifications;
};

TEST_F(RandrDisplaysTest, ListsTheOutputsPrimaryFirstNamedByTheirEdidAndBuiltInByTheirConnector) {
    RandrDisplays displays(session, notifications);
    const std::vector<DisplayScreen> expected{
        {.id = kMonitor, .localizedName = "Studio 27", .isBuiltin = false, .headroom = std::nullopt},
        {.id = kPanel, .localizedName = "", .isBuiltin = true, .headroom = std::nullopt},
    };
    EXPECT_EQ(displays.screens(), expected);
    EXPECT_EQ(displays.mainDisplay(), kMonitor);
    EXPECT_TRUE(displays.isBuiltin(kPanel));
    EXPECT_FALSE(displays.isBuiltin(kMonitor));
    EXPECT_EQ(displays.identity(kMonitor),
              (DisplayIdentity{.uuid = std::nullopt, .vendor = 0x4C2D, .model = 0x0F2A, .serial = 7}));
    EXPECT_EQ(displays.identity(0x99), DisplayIdentity{});
}

TEST_F(RandrDisplaysTest, OffersTheOutputsModesAndSwitchesToTheOneAsked) {
    RandrDisplays displays(session, notifications);
    const auto modes = displays.allModes(kMonitor);
    ASSERT_TRUE(modes);
    ASSERT_EQ(modes->size(), 3U);
    EXPECT_EQ(modes->at(0), (DisplayMode{1920, 1080, 1920, 1080, 60.0, true}));
    EXPECT_FALSE(modes->at(1).usableForDesktop) << "an interlaced mode";
    EXPECT_EQ(displays.currentMode(kMonitor), modes->at(0));
    EXPECT_EQ(displays.allModes(0x99), std::nullopt);

    EXPECT_TRUE(displays.setModePermanently(kMonitor, modes->at(2)));
    EXPECT_FALSE(displays.setModePermanently(kMonitor, DisplayMode{1024, 768, 1024, 768, 60.0, true}));
    EXPECT_FALSE(displays.setModePermanently(0x99, modes->at(2)));
    session.refusesModes = true;
    EXPECT_FALSE(displays.setModePermanently(kMonitor, modes->at(0)));
    const std::vector<std::pair<RandrXid, RandrXid>> switches{{kMonitorCrtc, kHd.id}, {kMonitorCrtc, kFullHd.id}};
    EXPECT_EQ(session.modeSwitches, switches);
}

TEST_F(RandrDisplaysTest, ReportsOutputsAddedAndRemovedAndEveryChangeOfTheScreens) {
    RandrDisplays displays(session, notifications);
    std::vector<std::pair<DisplayId, std::uint32_t>> reconfigured;
    auto listening = displays.observeReconfiguration(
        [&](DisplayId display, std::uint32_t changes) { reconfigured.emplace_back(display, changes); });
    int screenChanges = 0;
    auto counting = notifications.addObserver(kScreenParametersChangedNotification, nullptr,
                                              [&](const Notification&) { ++screenChanges; });

    session.change({panel(), monitor()});
    EXPECT_TRUE(reconfigured.empty());
    EXPECT_EQ(screenChanges, 0) << "nothing changed";

    RandrOutput switched = monitor();
    switched.currentMode = kHd.id;
    switched.frame = {2560, 0, 1280, 720};
    session.change({panel(), switched});
    EXPECT_TRUE(reconfigured.empty()) << "a mode switch keeps the list";
    EXPECT_EQ(screenChanges, 1);
    EXPECT_EQ(displays.currentMode(kMonitor)->width, 1280);

    session.change({panel()});
    session.change({panel(), monitor()});
    const std::vector<std::pair<DisplayId, std::uint32_t>> expected{{kMonitor, DisplayChange::removed},
                                                                    {kMonitor, DisplayChange::added}};
    EXPECT_EQ(reconfigured, expected);
    EXPECT_EQ(screenChanges, 3);
}

class RandrGammaTablesTest : public RandrDisplaysTest {
protected:
    static GammaTable halved() { return {{0, 0.25F, 0.5F, 0.5F}, {0, 0.1F, 0.2F, 0.3F}, {0, 0, 0, 0}}; }
    static GammaRamps halvedRamps() { return {{0, 16384, 32768, 32768}, {0, 6554, 13107, 19661}, {0, 0, 0, 0}}; }

    InMemoryUserDefaults defaults;
    SavedGammaRamps saved{defaults};
};

TEST_F(RandrGammaTablesTest, KeepsTheRampsItFoundBeforeItsFirstChangeAndGivesThemBackAtRestore) {
    const GammaRamps found = test::risingRamps(kRampLength);
    RandrDisplays displays(session, notifications);
    RandrGammaTables tables(session, displays, saved);

    tables.writeTable(kPanel, halved());
    EXPECT_EQ(session.ramps[kPanelCrtc], halvedRamps());
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"eDP-1", found}})) << "kept before the change";
    const auto read = tables.readTable(kPanel);
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->red.back(), 1.0F) << "the table it found, not its own change";

    tables.writeTable(kPanel, halved());
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"eDP-1", found}})) << "its own change is never kept";

    tables.restoreColorProfiles();
    EXPECT_EQ(session.ramps[kPanelCrtc], found);
    EXPECT_TRUE(saved.load().empty());
    EXPECT_FALSE(defaults.contains("originalGammaRamps"));
    EXPECT_EQ(tables.readTable(kPanel)->red, read->red);
}

TEST_F(RandrGammaTablesTest, RampsWrittenBackAsTheyWereFoundLeaveNothingToGiveBack) {
    RandrDisplays displays(session, notifications);
    RandrGammaTables tables(session, displays, saved);
    const GammaTable found = *tables.readTable(kPanel);
    tables.writeTable(kPanel, halved());
    tables.writeTable(kMonitor, halved());

    tables.writeTable(kPanel, found);

    EXPECT_EQ(session.ramps[kPanelCrtc], test::risingRamps(kRampLength));
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"HDMI-1", test::risingRamps(kRampLength)}}));
    const std::size_t writes = session.gammaWrites.size();
    tables.restoreColorProfiles();
    ASSERT_EQ(session.gammaWrites.size(), writes + 1) << "only the monitor's ramps are given back";
    EXPECT_EQ(session.gammaWrites.back().first, kMonitorCrtc);
}

TEST_F(RandrGammaTablesTest, GivesBackWhatARunThatDidNotQuitLeftChanged) {
    const GammaRamps found = test::risingRamps(kRampLength);
    saved.store({{"eDP-1", found}, {"DP-3", found}});
    session.ramps[kPanelCrtc] = halvedRamps();
    RandrDisplays displays(session, notifications);

    RandrGammaTables tables(session, displays, saved);

    EXPECT_EQ(session.ramps[kPanelCrtc], found);
    ASSERT_EQ(session.gammaWrites.size(), 1U) << "DP-3 is not connected";
    EXPECT_TRUE(saved.load().empty());
    tables.restoreColorProfiles();
    EXPECT_EQ(session.gammaWrites.size(), 1U) << "nothing of this run to give back";
}

TEST_F(RandrGammaTablesTest, ChangesNoRampsItCouldNotGiveBack) {
    RandrDisplays displays(session, notifications);
    RandrGammaTables tables(session, displays, saved);
    session.ramps.erase(kMonitorCrtc);
    struct Case {
        const char* what;
        DisplayId display;
        GammaTable table;
    };
    const Case cases[] = {
        {"ramps that cannot be read", kMonitor, halved()},
        {"a table of another length", kPanel, {{0, 1}, {0, 1}, {0, 1}}},
        {"no such display", 0x99, halved()},
    };
    for (const Case& c : cases) {
        tables.writeTable(c.display, c.table);
        EXPECT_TRUE(session.gammaWrites.empty()) << c.what;
        EXPECT_TRUE(saved.load().empty()) << c.what;
    }
}

TEST(SavedGammaRamps, ReadsBackWhatItStoredAndDropsEntriesThatAreNotThreeRampsOfOneLength) {
    InMemoryUserDefaults defaults;
    SavedGammaRamps saved(defaults);
    const GammaRamps ramps = test::risingRamps(3);
    saved.store({{"eDP-1", ramps}});
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"eDP-1", ramps}}));

    using Data = PropertyListValue::Data;
    const Data three{0, 0, 0xFF, 0x7F, 0xFF, 0xFF};
    auto entries = *defaults.dictionary("originalGammaRamps");
    entries.insert_or_assign("odd",
                             PropertyListValue::Dictionary{{"red", Data{0, 0, 1}}, {"green", three}, {"blue", three}});
    entries.insert_or_assign("uneven",
                             PropertyListValue::Dictionary{{"red", Data{0, 0}}, {"green", three}, {"blue", three}});
    entries.insert_or_assign("missing", PropertyListValue::Dictionary{{"red", three}, {"green", three}});
    entries.insert_or_assign("text", PropertyListValue("ramps"));
    defaults.set("originalGammaRamps", std::move(entries));
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"eDP-1", ramps}}));
}

}  // namespace
}  // namespace orv
