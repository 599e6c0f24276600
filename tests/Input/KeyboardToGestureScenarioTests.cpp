#include "Input/KeyboardMonitorDesk.hpp"
#include "Input/LayoutSwitchRecorders.hpp"
#include "Input/LayoutSwitchTriggerHandler.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kLeftShiftKeyCode = 56;

// The session's tap feeding the monitor, whose isolated taps go to the gesture handler as the controller wires
// them; what the monitor types lands in the handler's text buffer.
struct TappedGestures : KeyboardMonitorDesk {
    TappedGestures() {
        monitor.onCharacterTyped = [this](std::string_view c) { delegate.buffer.record(c, true); };
        monitor.onLayoutSwitchTrigger = [this](LayoutSwitchTrigger trigger) { handler.handle(trigger); };
        handler.setDelegate(&delegate);
    }

    void tapLeftShift(TimeInterval afterPause) {
        time.advance(afterPause);
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShiftKeyCode, kShiftFlag));
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShiftKeyCode, 0));
        time.settle();
    }

    SimPointerSettings pointerSettings{desktop.pointer};
    TriggerSetting settings;
    RecordingGestureDelegate delegate;
    LayoutSwitchTriggerHandler handler{Log("com.orvelandis.menubar", "runtime"), settings, time.clock(),
                                       time.mainQueue(), pointerSettings};
};

TEST(KeyboardToGestureScenario, TapsOfTheLayoutSwitchModifierOnTheTapBecomeGestures) {
    struct Case {
        const char* name;
        std::vector<TimeInterval> pausesBeforeTaps;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a single tap switches the language", {0}, {"toggle", "notice"}},
        {"a double tap fixes the word typed", {0, 0.2}, {"toggle", "fix"}},
    };
    for (const Case& c : cases) {
        TappedGestures desk;
        ASSERT_TRUE(desk.monitor.start());
        for (const char* key : {"g", "h", "b", "d", "t", "n"}) {
            desk.desktop.eventTap.typeKey(key);
        }
        for (const TimeInterval pause : c.pausesBeforeTaps) {
            desk.tapLeftShift(pause);
        }
        desk.time.advance(2);
        EXPECT_EQ(desk.delegate.calls, c.calls) << c.name;
    }
}

}  // namespace
}  // namespace orv
