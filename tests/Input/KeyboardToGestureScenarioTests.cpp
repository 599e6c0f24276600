#include "Input/KeyboardMonitorDesk.hpp"
#include "Input/LayoutSwitchRecorders.hpp"
#include "Input/LayoutSwitchTriggerHandler.hpp"
#include "Platform/Sim/SimPointerSettings.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kLeftShiftKeyCode = 56;

// An event the monitor reads only some time after it happened, as a busy program does.
class LateEvent final : public TapEvent {
public:
    LateEvent(SimTapEvent event, TimeInterval waited) : event_(std::move(event)), waited_(waited) {}

    TapEventType type() const override { return event_.type(); }
    std::int64_t keyCode() const override { return event_.keyCode(); }
    std::uint64_t flags() const override { return event_.flags(); }
    std::int64_t sourceUserData() const override { return event_.sourceUserData(); }
    std::size_t unicodeString(std::span<char16_t> buffer) const override { return event_.unicodeString(buffer); }
    TimeInterval delay() const override { return waited_; }

private:
    SimTapEvent event_;
    TimeInterval waited_;
};

// The session's tap feeding the monitor, whose isolated taps go to the gesture handler as the controller wires
// them; what the monitor types lands in the handler's text buffer.
struct TappedGestures : KeyboardMonitorDesk {
    TappedGestures() {
        monitor.onCharacterTyped = [this](std::string_view c) { delegate.buffer.record(c, true); };
        monitor.onLayoutSwitchTrigger = [this](LayoutSwitchTrigger trigger, Date releasedAt) {
            handler.handle(trigger, releasedAt);
        };
        handler.setDelegate(&delegate);
    }

    void tapLeftShift(TimeInterval afterPause) {
        time.advance(afterPause);
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShiftKeyCode, kShiftFlag));
        desktop.eventTap.deliver(SimTapEvent::flagsChanged(kLeftShiftKeyCode, 0));
        time.settle();
    }

    // Taps of left Shift, each held for `held` and the next pressed 30 ms after; the program reads the first tap
    // at once and every key after it `late`.
    void tapLeftShiftReadLate(int taps, TimeInterval held, TimeInterval late) {
        const Date start = time.clock().now();
        const auto change = [&](TimeInterval at, std::uint64_t flags, TimeInterval waited) {
            time.advance(at + waited - time.clock().now().timeIntervalSince(start));
            monitor.handleTapEvent(LateEvent(SimTapEvent::flagsChanged(kLeftShiftKeyCode, flags), waited));
        };
        for (int tap = 0; tap < taps; ++tap) {
            const TimeInterval pressedAt = tap * (held + 0.03);
            const TimeInterval waited = tap == 0 ? 0 : late;
            change(pressedAt, kShiftFlag, waited);
            change(pressedAt + held, 0, waited);
        }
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

// Held up to 300 ms, 30 ms apart, taps fall within the 0.5 s window however late the busy program reads them:
// each counts from when its key was released, not from when the program got to it.
TEST(KeyboardToGestureScenario, TapsHeldAsAPersonHoldsThemAndReadLateMakeOneGesture) {
    struct Case {
        const char* name;
        int taps;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a double tap fixes the word typed", 2, {"toggle", "notice", "fix"}},
        {"a triple tap undoes the fix", 3, {"toggle", "notice", "fix", "undo and block"}},
    };
    constexpr TimeInterval kLate = 0.5;
    for (const Case& c : cases) {
        for (const int heldMs : {0, 10, 60, 150, 300}) {
            TappedGestures desk;
            ASSERT_TRUE(desk.monitor.start());
            for (const char* key : {"g", "h", "b", "d", "t", "n"}) {
                desk.desktop.eventTap.typeKey(key);
            }
            desk.tapLeftShiftReadLate(c.taps, heldMs / 1000.0, kLate);
            desk.time.advance(2);
            EXPECT_EQ(desk.delegate.calls, c.calls) << c.name << ", held " << heldMs << " ms";
        }
    }
}

}  // namespace
}  // namespace orv
