#include "Input/KeyboardMonitorDesk.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Calls = std::vector<std::string>;

constexpr std::int64_t kDelete = 51;
constexpr std::int64_t kLeftShift = 56;
constexpr std::int64_t kRightShift = 60;
constexpr std::int64_t kLeftCommand = 55;
constexpr std::int64_t kCapsLock = 57;

SimTapEvent keyDown(std::int64_t keyCode, std::uint64_t flags, std::u16string text) {
    return SimTapEvent::key(TapEventType::keyDown, keyCode, flags, std::move(text));
}

class KeyboardMonitorTest : public ::testing::Test, protected KeyboardMonitorDesk {
protected:
    KeyboardMonitorTest() {
        monitor.onCharacterTyped = [this](std::string_view c) { calls.push_back("char " + std::string(c)); };
        monitor.onWordBoundary = [this](std::string_view c) { calls.push_back("boundary [" + std::string(c) + "]"); };
        monitor.onBackspace = [this] { calls.push_back("backspace"); };
        monitor.onContextChange = [this] { calls.push_back("context"); };
        monitor.onInputSourceChange = [this] { calls.push_back("input source"); };
        monitor.onLayoutSwitchTrigger = [this](LayoutSwitchTrigger trigger, Date) {
            calls.push_back("trigger " + std::string(toString(trigger)));
        };
        monitor.inputSourceLanguageProvider = [this] {
            return desktop.keyboard.inputSource() == SimInputSource::russian
                       ? std::optional(InputSourceLanguage::russian)
                       : std::optional(InputSourceLanguage::english);
        };
    }

    bool deliver(const SimTapEvent& event) { return desktop.eventTap.deliver(event); }

    Calls calls;
};

TEST_F(KeyboardMonitorTest, NoTapWithoutInputMonitoringAccess) {
    permissions.setInputMonitoring(PrivacyAccess::denied);
    EXPECT_FALSE(monitor.start());
    desktop.eventTap.typeKey("a");
    desktop.keyboard.selectLayout(SimInputSource::russian);
    time.settle();
    EXPECT_EQ(calls, Calls{});

    permissions.setInputMonitoring(PrivacyAccess::granted);
    EXPECT_TRUE(monitor.start());
    desktop.eventTap.typeKey("a");
    EXPECT_EQ(calls, Calls{"char ф"});
}

TEST_F(KeyboardMonitorTest, TypedKeysReachTheCallbacksInOrder) {
    ASSERT_TRUE(monitor.start());
    for (const char* key : {"h", "i", " "}) {
        EXPECT_FALSE(desktop.eventTap.typeKey(key));
    }
    deliver(keyDown(kDelete, 0, u"\x7f"));
    deliver(SimTapEvent::other(TapEventType::leftMouseDown));
    desktop.keyboard.selectLayout(SimInputSource::russian);
    time.settle();
    desktop.eventTap.typeKey("g");
    deliver(keyDown(0, 0, u"e\u0301\u00e9"));  // two characters in one event
    deliver(SimTapEvent::key(TapEventType::keyDown, 0, 0, u"x"));

    EXPECT_EQ(calls, (Calls{"char h", "char i", "boundary [ ]", "backspace", "context", "input source", "char п",
                            "char e\u0301", "char \u00e9", "char x"}));

    monitor.stop();
    desktop.eventTap.typeKey("g");
    EXPECT_EQ(calls.size(), 10u);
}

TEST_F(KeyboardMonitorTest, TextLongerThanTheBufferCountsAsNone) {
    ASSERT_TRUE(monitor.start());
    SimTapEvent event = keyDown(0, 0, u"a");
    event.reportedTextLength = 33;
    deliver(event);
    event.reportedTextLength = 0;
    deliver(event);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(KeyboardMonitorTest, EachKeyIsAnEngineInputWhenObserved) {
    std::vector<TypingSession::Input> inputs;
    monitor.onTypingSessionInput = [&](const TypingSession::Input& input) { inputs.push_back(input); };
    ASSERT_TRUE(monitor.start());
    const MonotonicInstant now = time.monotonicClock().now();
    desktop.eventTap.typeKey("g");
    deliver(keyDown(kDelete, 0, u"\x7f"));
    deliver(SimTapEvent::other(TapEventType::rightMouseDown));
    deliver(keyDown(122, 0, u""));

    EXPECT_EQ(inputs,
              (std::vector<TypingSession::Input>{
                  TypingSession::Input::key(KeyEvent::keyDown(5, 0, now), TypingSession::KeyKind::printable("g")),
                  TypingSession::Input::key(KeyEvent::keyDown(kDelete, 0, now), TypingSession::KeyKind::deletion()),
                  TypingSession::Input::contextReset(TypingSession::ContextResetReason::frontAppChanged),
              }));
}

TEST_F(KeyboardMonitorTest, TheProgramsOwnEventsPassUnseenAndOthersComeRoundAfterTheCurrentOne) {
    ASSERT_TRUE(monitor.start());
    monitor.onCharacterTyped = [this](std::string_view c) {
        calls.push_back("char " + std::string(c));
        if (c == "g") {
            keys.post({kDelete, true, 0, u"\x7f", kOwnEventTag});
            keys.post({0, true, kCommandFlag, u"v", kOwnEventTag});
            keys.post({7, true, 0, u"x", 0});
            calls.push_back("posted");
        }
    };

    EXPECT_FALSE(desktop.eventTap.typeKey("g"));
    EXPECT_EQ(calls, (Calls{"char g", "posted", "char x"}));

    // Not even a hook that takes every key sees a tagged one.
    monitor.onShortcutKeyDown = [](std::int64_t, std::uint64_t) { return true; };
    SimTapEvent tagged = keyDown(kDelete, 0, u"\x7f");
    tagged.userData = kOwnEventTag;
    EXPECT_FALSE(deliver(tagged));
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(KeyboardMonitorTest, AShortcutTheHookTakesIsSwallowedAsAContextChange) {
    ASSERT_TRUE(monitor.start());
    bool hookAnswer = true;
    monitor.onShortcutKeyDown = [&](std::int64_t, std::uint64_t flags) { return hookAnswer && flags == kCommandFlag; };

    EXPECT_TRUE(deliver(keyDown(9, kCommandFlag, u"v")));
    hookAnswer = false;
    EXPECT_FALSE(deliver(keyDown(9, kCommandFlag, u"v")));
    EXPECT_EQ(calls, (Calls{"context", "context"}));
}

TEST_F(KeyboardMonitorTest, WhileTypingIsSuppressedOnlyTheHooksRun) {
    ASSERT_TRUE(monitor.start());
    monitor.shouldSuppressTypingProcessing = [] { return true; };
    std::vector<std::string> searched;
    monitor.onShortcutKeyDown = [](std::int64_t keyCode, std::uint64_t) { return keyCode == 9; };
    monitor.onSearchKeyDown = [&](std::optional<std::string_view> c, std::int64_t, std::uint64_t) {
        searched.emplace_back(c.value_or("none"));
        return c == "q";
    };

    EXPECT_TRUE(deliver(keyDown(9, kCommandFlag, u"v")));
    EXPECT_TRUE(desktop.eventTap.typeKey("q"));
    EXPECT_FALSE(desktop.eventTap.typeKey("a"));
    deliver(SimTapEvent::flagsChanged(kLeftShift, kShiftFlag));
    deliver(SimTapEvent::flagsChanged(kLeftShift, 0));
    deliver(SimTapEvent::other(TapEventType::leftMouseDown));

    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(searched, (std::vector<std::string>{"q", "a"}));
}

TEST_F(KeyboardMonitorTest, OnlyAModifierPressedAndReleasedAloneIsReported) {
    const SimTapEvent letter = keyDown(5, kShiftFlag, u"G");
    const SimTapEvent click = SimTapEvent::other(TapEventType::leftMouseDown);
    SimTapEvent programsKey = keyDown(kDelete, 0, u"\x7f");
    programsKey.userData = kOwnEventTag;
    struct Case {
        const char* name;
        std::vector<SimTapEvent> events;
        Calls expected;
    };
    const Case cases[] = {
        {"left Shift alone",
         {SimTapEvent::flagsChanged(kLeftShift, kShiftFlag), SimTapEvent::flagsChanged(kLeftShift, 0)},
         {"trigger leftShift"}},
        {"Caps Lock switched on and off",
         {SimTapEvent::flagsChanged(kCapsLock, kCapsLockFlag), SimTapEvent::flagsChanged(kCapsLock, 0)},
         {"trigger capsLock"}},
        {"a letter typed while held",
         {SimTapEvent::flagsChanged(kLeftShift, kShiftFlag), letter, SimTapEvent::flagsChanged(kLeftShift, 0)},
         {"char G"}},
        {"the program's key while held",
         {SimTapEvent::flagsChanged(kLeftShift, kShiftFlag), programsKey, SimTapEvent::flagsChanged(kLeftShift, 0)},
         {}},
        {"a click while held",
         {SimTapEvent::flagsChanged(kLeftShift, kShiftFlag), click, SimTapEvent::flagsChanged(kLeftShift, 0)},
         {"context"}},
        {"Shift then Command, both released",
         {SimTapEvent::flagsChanged(kLeftShift, kShiftFlag),
          SimTapEvent::flagsChanged(kLeftCommand, kShiftFlag | kCommandFlag),
          SimTapEvent::flagsChanged(kLeftShift, kCommandFlag), SimTapEvent::flagsChanged(kLeftCommand, 0)},
         {}},
        {"left Shift tapped while right Shift is held",
         {SimTapEvent::flagsChanged(kRightShift, kShiftFlag), SimTapEvent::flagsChanged(kLeftShift, kShiftFlag),
          SimTapEvent::flagsChanged(kLeftShift, kShiftFlag), SimTapEvent::flagsChanged(kRightShift, 0)},
         {}},
        {"the release alone", {SimTapEvent::flagsChanged(kLeftShift, 0)}, {}},
    };
    ASSERT_TRUE(monitor.start());
    for (const Case& c : cases) {
        calls.clear();
        for (const SimTapEvent& event : c.events) {
            EXPECT_FALSE(deliver(event)) << c.name;
        }
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(KeyboardMonitorTest, ATapTheSystemDisabledIsEnabledAgainCountedAndLogged) {
    LogCapture log;
    ASSERT_TRUE(monitor.start());
    deliver(SimTapEvent::flagsChanged(kLeftShift, kShiftFlag));
    desktop.eventTap.disable(TapEventType::tapDisabledByTimeout);
    deliver(SimTapEvent::flagsChanged(kLeftShift, 0));  // the tap was off while Shift was held
    desktop.eventTap.disable(TapEventType::tapDisabledByUserInput);
    desktop.eventTap.typeKey("a");
    desktop.eventTap.disable(TapEventType::tapDisabledByUserInput);
    desktop.eventTap.typeKey("b");

    EXPECT_EQ(calls, (Calls{"context", "context", "char a", "context", "char b"}));
    EXPECT_EQ(monitor.tapReenableCount(), 3);
    EXPECT_TRUE(log.contains("event tap disabled (timeout) — re-enabling (count=1)"));
    EXPECT_TRUE(log.contains("event tap disabled (userInput) — re-enabling (count=2)"));
    EXPECT_TRUE(log.contains("event tap disabled (userInput) — re-enabling (count=3)"));
    for (const LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("char"), std::string::npos);
    }
}

TEST_F(KeyboardMonitorTest, AnotherApplicationInFrontSpoilsAHeldModifierAndIsAContextChange) {
    ASSERT_TRUE(monitor.start());
    deliver(SimTapEvent::flagsChanged(kLeftShift, kShiftFlag));
    desktop.applications.activate("com.example.mail");
    time.settle();
    deliver(SimTapEvent::flagsChanged(kLeftShift, 0));
    EXPECT_EQ(calls, Calls{"context"});

    // An activation still queued when the monitor stops is not reported, nor one after it.
    desktop.applications.activate("com.example.notes");
    monitor.stop();
    desktop.applications.activate("com.example.mail");
    time.settle();
    EXPECT_EQ(calls, Calls{"context"});

    ASSERT_TRUE(monitor.start());
    desktop.applications.activate("com.example.notes");
    time.settle();
    EXPECT_EQ(calls, (Calls{"context", "context"}));
}

// The program's own switch for one tap may be reported while the next tap's key is down, as on a busy machine;
// that tap still counts. Another's switch while the key is down spoils it.
TEST_F(KeyboardMonitorTest, TheProgramsOwnInputSourceChangeIsNotTheUsers) {
    ASSERT_TRUE(monitor.start());
    deliver(SimTapEvent::flagsChanged(kLeftShift, kShiftFlag));
    suppression.expect(InputSourceLanguage::russian, time.clock().now());
    desktop.keyboard.selectLayout(SimInputSource::russian);
    time.settle();
    deliver(SimTapEvent::flagsChanged(kLeftShift, 0));
    EXPECT_EQ(calls, Calls{"trigger leftShift"});

    time.advance(1);
    deliver(SimTapEvent::flagsChanged(kLeftShift, kShiftFlag));
    desktop.keyboard.selectLayout(SimInputSource::us);
    time.settle();
    deliver(SimTapEvent::flagsChanged(kLeftShift, 0));
    EXPECT_EQ(calls, (Calls{"trigger leftShift", "input source"}));

    monitor.onInputSourceChange = nullptr;
    desktop.keyboard.selectLayout(SimInputSource::russian);
    time.settle();
    EXPECT_EQ(calls, (Calls{"trigger leftShift", "input source", "context"}));
}

}  // namespace
}  // namespace orv
