#include "Input/ModifierTapSequenceDetector.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using Tap = ModifierTapSequenceDetector::Tap;
constexpr auto kLeft = LayoutSwitchTrigger::leftShift;
constexpr auto kRight = LayoutSwitchTrigger::rightShift;

struct TimedTap {
    LayoutSwitchTrigger trigger;
    TimeInterval afterPrevious;
    Tap expected;
};

TEST(ModifierTapSequenceDetector, CountsTapsWithinTheWindowAndTheQuickerThird) {
    struct Case {
        const char* name;
        std::vector<TimedTap> taps;
    };
    // Window 0.5 s and escalation window 0.375 s: binary fractions, so the limits are hit exactly.
    const Case cases[] = {
        {"second tap exactly at the window", {{kLeft, 0, Tap::singleTap}, {kLeft, 0.5, Tap::doubleTap}}},
        {"second tap past the window",
         {{kLeft, 0, Tap::singleTap}, {kLeft, 0.625, Tap::singleTap}, {kLeft, 0.25, Tap::doubleTap}}},
        {"third tap exactly at the escalation window",
         {{kLeft, 0, Tap::singleTap}, {kLeft, 0.25, Tap::doubleTap}, {kLeft, 0.375, Tap::tripleTap}}},
        {"slow third tap within the window starts again",
         {{kLeft, 0, Tap::singleTap},
          {kLeft, 0.25, Tap::doubleTap},
          {kLeft, 0.5, Tap::singleTap},
          {kLeft, 0.25, Tap::doubleTap}}},
        {"elapsed time counts from the previous tap",
         {{kLeft, 0, Tap::singleTap}, {kLeft, 0.375, Tap::doubleTap}, {kLeft, 0.375, Tap::tripleTap}}},
        {"a fourth tap is a new single",
         {{kLeft, 0, Tap::singleTap},
          {kLeft, 0.125, Tap::doubleTap},
          {kLeft, 0.125, Tap::tripleTap},
          {kLeft, 0.125, Tap::singleTap},
          {kLeft, 0.125, Tap::doubleTap}}},
        {"a tap dated before the previous one starts again",
         {{kLeft, 0, Tap::singleTap}, {kLeft, -0.125, Tap::singleTap}, {kLeft, 0.125, Tap::doubleTap}}},
        {"another trigger starts again",
         {{kLeft, 0, Tap::singleTap},
          {kRight, 0.125, Tap::singleTap},
          {kLeft, 0.125, Tap::singleTap},
          {kLeft, 0.125, Tap::doubleTap}}},
    };
    for (const Case& c : cases) {
        ModifierTapSequenceDetector detector(0.5, 0.375);
        Date now{1024};
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            now = now + c.taps[i].afterPrevious;
            EXPECT_EQ(detector.registerTap(c.taps[i].trigger, now), c.taps[i].expected) << c.name << ", tap " << i;
        }
    }
}

TEST(ModifierTapSequenceDetector, ResetMakesTheNextTapASingleOne) {
    ModifierTapSequenceDetector detector(0.5);
    EXPECT_EQ(detector.registerTap(kLeft, Date{1000}), Tap::singleTap);
    EXPECT_EQ(detector.registerTap(kLeft, Date{1000.125}), Tap::doubleTap);
    detector.reset();
    EXPECT_EQ(detector.registerTap(kLeft, Date{1000.25}), Tap::singleTap);
    EXPECT_EQ(detector.registerTap(kLeft, Date{1000.375}), Tap::doubleTap);
}

TEST(ModifierTapSequenceDetector, WindowIsTheClampedDoubleClickIntervalAndBoundsTheEscalation) {
    struct Case {
        TimeInterval doubleClickInterval;
        TimeInterval window;
        TimeInterval escalationWindow;
    };
    const Case cases[] = {
        {0.5, 0.5, 0.45}, {2.0, 1.6, 0.45}, {0.2, 0.3, 0.3}, {0.3, 0.3, 0.3}, {1.6, 1.6, 0.45}, {0.4, 0.4, 0.4},
    };
    for (const Case& c : cases) {
        const SimPointer pointer{c.doubleClickInterval};
        const ModifierTapSequenceDetector detector(
            ModifierTapSequenceDetector::defaultWindow(SimPointerSettings(pointer)));
        EXPECT_DOUBLE_EQ(detector.window(), c.window) << c.doubleClickInterval;
        EXPECT_DOUBLE_EQ(detector.escalationWindow(), c.escalationWindow) << c.doubleClickInterval;
    }
}

}  // namespace
}  // namespace orv
