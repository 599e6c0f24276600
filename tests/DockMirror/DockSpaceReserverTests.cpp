#include "DockScreenDesk.hpp"
#include "DockMirror/DockMovedWindowFrames.hpp"
#include "DockMirror/DockSpaceReserver.hpp"
#include "Platform/Sim/SimOtherWindows.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

constexpr std::int32_t kOwnPID = 4242;
constexpr std::int32_t kNotes = 501;
// The main screen, 1920 × 1080, with a copy's 82.36 point band at its bottom.
constexpr Rect kBand{0, 997.64, 1920, 82.36};

class DockSpaceReserverTest : public ::testing::Test {
protected:
    DockSpaceReserverTest() {
        desk.addScreens(2);
        desk.putDock(DockScreenDesk::kLaptop);
    }

    DockSpaceReserver::Strip bottomStrip() {
        const DisplayScreen main = desk.screens.screens().front();
        return {.rect = kBand,
                .axis = DockAxis::bottom,
                .displayBounds = main.bounds,
                .usableBounds = DockSpaceReserver::usableBounds(main.bounds, main.frame, main.visibleFrame)};
    }
    SimWindow& addWindow(std::uint32_t number, Rect frame, std::int32_t pid = kNotes, std::string owner = "Notes") {
        windows.windows.push_back({.number = number, .ownerPID = pid, .ownerName = std::move(owner), .frame = frame});
        return windows.windows.back();
    }
    Rect frameOf(std::uint32_t number) { return windows.find(number)->frame; }
    std::optional<PropertyListValue> stored() const { return defaults.object(DockMovedWindowFrames::kKey); }
    void storeMoved(PropertyListValue::Dictionary entries) { defaults.set(DockMovedWindowFrames::kKey, entries); }

    SimTime time;
    DockScreenDesk desk;
    SimWindows& windows = desk.desktop.windows;
    InMemoryUserDefaults defaults;
    DockSpaceReserver reserver{{desk.otherWindows, desk.screens, defaults, time.scheduler(), kOwnPID}};
};

TEST_F(DockSpaceReserverTest, AWindowInTheBandMovesOutAndGoesBackAtStop) {
    addWindow(11, {200, 600, 800, 500});
    reserver.setStrips({bottomStrip()});
    EXPECT_EQ(frameOf(11), (Rect{200, 497.64, 800, 500}));
    EXPECT_EQ(DockMovedWindowFrames::decode(*stored()->getIf<PropertyListValue::Dictionary>()),
              (std::vector<DockMovedWindowFrames::Entry>{{11, {200, 600, 800, 500}, {200, 497.64, 800, 500}}}));

    reserver.stop();
    EXPECT_EQ(frameOf(11), (Rect{200, 600, 800, 500}));
    EXPECT_FALSE(stored());
    EXPECT_FALSE(reserver.isReserving());
}

TEST_F(DockSpaceReserverTest, EveryPassKeepsTheBandClearAndTheFrameFromBeforeTheFirstMove) {
    addWindow(11, {200, 600, 800, 500});
    reserver.setStrips({bottomStrip()});
    reserver.setStrips({bottomStrip()});
    EXPECT_EQ(time.scheduler().pendingCount(), 1U);

    // The user drags it back into the band; the next pass moves it out again.
    windows.find(11)->frame = {300, 700, 800, 500};
    time.advance(DockSpaceReserver::kPassInterval);
    EXPECT_EQ(frameOf(11), (Rect{300, 497.64, 800, 500}));
    EXPECT_EQ(DockMovedWindowFrames::decode(*stored()->getIf<PropertyListValue::Dictionary>()),
              (std::vector<DockMovedWindowFrames::Entry>{{11, {200, 600, 800, 500}, {300, 497.64, 800, 500}}}));

    // A window that stays out of the band asks for nothing more.
    const std::size_t writes = windows.writes.size();
    const auto changes = defaults.changeCount();
    time.advance(10 * DockSpaceReserver::kPassInterval);
    EXPECT_EQ(windows.writes.size(), writes);
    EXPECT_EQ(defaults.changeCount(), changes);

    // Stopping puts it back where it was before the first move, even though the user moved it since.
    reserver.stop();
    EXPECT_EQ(frameOf(11), (Rect{200, 600, 800, 500}));
    EXPECT_EQ(time.scheduler().pendingCount(), 0U);
}

TEST_F(DockSpaceReserverTest, MaximisedWindowsTheProgramsOwnTheDesktopsAndHigherLayersAreNeverTouched) {
    addWindow(1, {0, 0, 1920, 1080});
    addWindow(2, {0, 600, 800, 450}, kOwnPID, "Orvelandis");
    addWindow(3, {0, 600, 800, 450}, 77, "Dock");
    addWindow(4, {0, 600, 800, 450}, 78, "Window Server");
    addWindow(5, {0, 600, 800, 450}, 79, "Menus").layer = 25;
    reserver.setStrips({bottomStrip()});
    time.advance(3 * DockSpaceReserver::kPassInterval);
    EXPECT_TRUE(windows.writes.empty());
    EXPECT_FALSE(stored());
}

TEST_F(DockSpaceReserverTest, AWindowThatWillNotMoveIsLoggedOnceAndLeftUntilItMoves) {
    struct Case {
        const char* name;
        bool movable;
        bool resizable;
        bool readable;
        // Taller than the room above the band, so it must shrink.
        Rect frame;
        const char* logged;
    };
    const Case cases[] = {
        {"a move refused", false, true, true, {200, 600, 800, 500}, "did not take its frame"},
        {"a shrink that does not take", true, false, true, {200, 20, 800, 1040}, "did not take its frame"},
        {"no Accessibility", true, true, false, {200, 600, 800, 500}, "AX window list unavailable for pid 501"},
    };
    for (const Case& c : cases) {
        windows.windows.clear();
        windows.writes.clear();
        windows.unreadableApplications.clear();
        SimWindow& window = addWindow(11, c.frame);
        window.movable = c.movable;
        window.resizable = c.resizable;
        if (!c.readable) {
            windows.unreadableApplications.insert(kNotes);
        }
        const LogCapture log;
        const auto changes = defaults.changeCount();
        reserver.setStrips({bottomStrip()});
        const std::size_t firstWrites = windows.writes.size();
        time.advance(20 * DockSpaceReserver::kPassInterval);
        EXPECT_EQ(windows.writes.size(), firstWrites) << c.name;
        const auto logged = [&] {
            const auto entries = log.entries();
            return std::ranges::count_if(
                entries, [&](const LogEntry& entry) { return entry.message.find(c.logged) != std::string::npos; });
        };
        EXPECT_EQ(logged(), 1) << c.name;
        // Only a window that moved at all was recorded: the shrink moved it up before its size was refused.
        const bool moved = frameOf(11) != c.frame;
        EXPECT_EQ(defaults.changeCount() != changes, moved) << c.name;

        // Moved by the user, it is tried again once it stands still there.
        windows.find(11)->frame.y += 10;
        time.advance(DockSpaceReserver::kPassInterval);
        EXPECT_EQ(logged(), 1) << c.name;
        time.advance(DockSpaceReserver::kPassInterval);
        EXPECT_EQ(logged(), 2) << c.name;
        reserver.stop();
    }
}

// An application that puts its window back into the band after every move, at the same place, at two places in
// turn or a little further each time: after a few tries the window is left where it goes, and neither the window
// nor the stored frames are written at every pass.
TEST_F(DockSpaceReserverTest, AWindowThatKeepsGoingBackIsLeftAloneAfterAFewTries) {
    const Rect itsOwn{200, 600, 800, 500};
    const struct {
        const char* name;
        double step;
        int places;
    } cases[] = {
        {"the same place each time", 0, 1},
        {"two places 60 points apart in turn", 60, 2},
        {"10 points further right each time", 10, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows.windows.clear();
        windows.writes.clear();
        addWindow(11, itsOwn);
        const LogCapture log;
        const auto changes = defaults.changeCount();
        reserver.setStrips({bottomStrip()});
        for (int pass = 1; pass <= 100; ++pass) {
            windows.find(11)->frame = {itsOwn.x + c.step * (pass % c.places), itsOwn.y, itsOwn.width, itsOwn.height};
            time.advance(DockSpaceReserver::kPassInterval);
        }
        // The first move and one for each time it came back, up to the limit; two writes each, place and size.
        EXPECT_EQ(windows.writes.size(), 2U * DockSpaceReserver::kReturnsBeforeLeavingAlone);
        EXPECT_LE(*defaults.changeCount() - *changes, std::uint64_t{DockSpaceReserver::kReturnsBeforeLeavingAlone});
        EXPECT_TRUE(log.contains("reserve-space: window 11 of pid 501 keeps going back; left until it moves"));
        reserver.stop();
    }

    // Moved by the user into the band elsewhere, it is tried again once it stands still there.
    windows.windows.clear();
    addWindow(11, itsOwn);
    reserver.setStrips({bottomStrip()});
    for (int pass = 0; pass < DockSpaceReserver::kReturnsBeforeLeavingAlone; ++pass) {
        windows.find(11)->frame = itsOwn;
        time.advance(DockSpaceReserver::kPassInterval);
    }
    windows.find(11)->frame.x += 100;
    time.advance(DockSpaceReserver::kPassInterval);
    EXPECT_EQ(frameOf(11), (Rect{300, 600, 800, 500}));
    time.advance(DockSpaceReserver::kPassInterval);
    EXPECT_EQ(frameOf(11), (Rect{300, 497.64, 800, 500}));

    // Stopping still puts it back where it stood before the first move.
    reserver.stop();
    EXPECT_EQ(frameOf(11), itsOwn);
}

TEST_F(DockSpaceReserverTest, StoppingLeavesAWindowWhoseDisplayIsGone) {
    addWindow(11, {2000, 600, 800, 500});
    const DisplayScreen laptop = desk.screens.screens()[1];
    reserver.setStrips({{.rect = {laptop.bounds.x, 900, laptop.bounds.width, 82},
                         .axis = DockAxis::bottom,
                         .displayBounds = laptop.bounds,
                         .usableBounds = DockSpaceReserver::usableBounds(laptop.bounds, laptop.frame,
                                                                         laptop.visibleFrame)}});
    EXPECT_EQ(frameOf(11), (Rect{2000, 400, 800, 500}));

    desk.desktop.displays.unplug(DockScreenDesk::kLaptop);
    const std::size_t writes = windows.writes.size();
    reserver.stop();
    EXPECT_EQ(windows.writes.size(), writes);
    EXPECT_EQ(frameOf(11), (Rect{2000, 400, 800, 500}));
}

TEST_F(DockSpaceReserverTest, ALaunchPutsBackOnlyWindowsStillWhereTheLastRunLeftThem) {
    using Array = PropertyListValue::Array;
    addWindow(11, {200, 497.64, 800, 500});
    addWindow(12, {900, 100, 400, 300});
    addWindow(13, {2000, 300, 400, 300});
    addWindow(14, {100, 200, 300, 300});
    addWindow(15, {500, 500, 300, 300});
    storeMoved({
        // Where the last run left it, within 6 points.
        {"11", Array{200.0, 600.0, 800.0, 500.0, 203.0, 495.0, 800.0, 500.0}},
        // Moved by the user since.
        {"12", Array{900.0, 700.0, 400.0, 300.0, 900.0, 500.0, 400.0, 300.0}},
        // Its frame from before lies where no display is now.
        {"13", Array{9000.0, 300.0, 400.0, 300.0, 2000.0, 300.0, 400.0, 300.0}},
        // Already back.
        {"14", Array{100.0, 200.0, 300.0, 300.0, 100.0, 200.0, 300.0, 300.0}},
        // Not eight numbers, or not a window number: left out alone.
        {"15", Array{500.0, 500.0, 300.0, 300.0, 500.0, 500.0, 300.0}},
        {"abc", Array{500.0, 500.0, 300.0, 300.0, 500.0, 500.0, 300.0, 300.0}},
        // Gone.
        {"16", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
    });
    const LogCapture log;
    reserver.restoreStrandedWindows();
    EXPECT_EQ(frameOf(11), (Rect{200, 600, 800, 500}));
    EXPECT_EQ(frameOf(12), (Rect{900, 100, 400, 300}));
    EXPECT_EQ(frameOf(13), (Rect{2000, 300, 400, 300}));
    EXPECT_EQ(frameOf(15), (Rect{500, 500, 300, 300}));
    EXPECT_TRUE(log.contains("reserve-space: restoring stranded window 11"));
    EXPECT_EQ(windows.writes.size(), 2U);
    EXPECT_FALSE(stored());
}

// The key goes once its entries were tried, whether or not any read; a value in another form is left as it is.
TEST_F(DockSpaceReserverTest, ALaunchDropsTheStoredFramesUnlessTheyAreOfAnotherForm) {
    using Array = PropertyListValue::Array;
    using Dictionary = PropertyListValue::Dictionary;
    const Array eight{200.0, 600.0, 800.0, 500.0, 200.0, 497.64, 800.0, 500.0};
    const struct {
        const char* name;
        Dictionary stored;
        bool keyStays;
    } cases[] = {
        {"every entry fails on its key or count",
         {{"abc", eight}, {"-4", eight}, {"11", Array{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}}},
         false},
        {"entries of windows that are gone", {{"99", eight}}, false},
        {"no entries", {}, true},
        {"an entry that is not a list", {{"11", 1.0}}, true},
        {"a list that holds text", {{"11", eight}, {"12", Array{500.0, "x", 300.0, 300.0, 5.0, 6.0, 7.0, 8.0}}}, true},
    };
    addWindow(11, {200, 497.64, 800, 500});
    for (const auto& c : cases) {
        windows.find(11)->frame = {200, 497.64, 800, 500};
        storeMoved(c.stored);
        reserver.restoreStrandedWindows();
        EXPECT_EQ(stored().has_value(), c.keyStays) << c.name;
    }
    // The window whose entry read went back even beside one that did not.
    EXPECT_EQ(frameOf(11), (Rect{200, 600, 800, 500}));
}

TEST_F(DockSpaceReserverTest, AStoredValueThatDoesNotReadCostsNothingElse) {
    addWindow(11, {200, 600, 800, 500});
    const PropertyListValue damaged[] = {PropertyListValue("4321"),
                                         PropertyListValue(PropertyListValue::Dictionary{{"abc", 1.0}})};
    for (const PropertyListValue& value : damaged) {
        defaults.set(DockMovedWindowFrames::kKey, value);
        reserver.restoreStrandedWindows();
        EXPECT_TRUE(windows.writes.empty());
        reserver.setStrips({bottomStrip()});
        EXPECT_EQ(frameOf(11), (Rect{200, 497.64, 800, 500}));
        EXPECT_EQ(DockMovedWindowFrames::decode(*stored()->getIf<PropertyListValue::Dictionary>()).size(), 1U);
        reserver.stop();
        EXPECT_EQ(frameOf(11), (Rect{200, 600, 800, 500}));
        windows.writes.clear();
    }
}

}  // namespace
}  // namespace orv
