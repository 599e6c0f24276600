#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11EventTap.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11RawInputs.hpp"
#include "Platform/X11/X11ProgramSide.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "Settings/Hotkey.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::uint64_t kCapsLockFlag = 0x10000;

struct SeenEvent {
    TapEventType type;
    std::int64_t keyCode;
    std::uint64_t flags;
    std::u16string text;
    bool own;

    bool operator==(const SeenEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenEvent& event) {
    return out << "{type " << static_cast<int>(event.type) << ", key " << event.keyCode << ", flags 0x" << std::hex
               << event.flags << std::dec << ", text of " << event.text.size() << ", own " << event.own << "}";
}

// The tap on the program's side, and what it has seen.
class TapFixture : public test::X11ProgramSide {
public:
    explicit TapFixture(const std::string& displayName)
        : X11ProgramSide(displayName), tap(*connection, *inputs, *keyCodes) {
        tap.create([this](const TapEvent& event) {
            std::array<char16_t, 8> units{};
            const std::size_t length = event.unicodeString(units);
            seen.push_back({event.type(), event.keyCode(), event.flags(),
                            std::u16string(units.data(), std::min(length, units.size())),
                            event.sourceUserData() == kOwnEventTag});
            return true;
        });
        dispatch();
    }

    std::vector<SeenEvent> take() {
        dispatch();
        return std::exchange(seen, {});
    }

    X11EventTap tap;
    std::vector<SeenEvent> seen;
};

TEST(X11EventTap, SeesTheUsersKeysWithTheirMacCodesFlagsAndText) {
    ORV_START_XVFB(xvfb);
    TapFixture program(xvfb->displayName());
    test::X11TestClient user(xvfb->displayName());

    struct Step {
        std::uint16_t macKeyCode;
        bool press;
    };
    struct Case {
        const char* name;
        unsigned group;
        std::vector<Step> steps;
        std::vector<SeenEvent> expected;
    };
    using enum TapEventType;
    const Case cases[] = {
        {"a letter", 0, {{0, true}, {0, false}}, {{keyDown, 0, 0, u"a", false}, {keyUp, 0, 0, u"a", false}}},
        {"the Russian group's letter on the same key",
         1,
         {{0, true}, {0, false}},
         {{keyDown, 0, 0, u"ф", false}, {keyUp, 0, 0, u"ф", false}}},
        {"Shift held",
         1,
         {{60, true}, {41, true}, {41, false}, {60, false}},
         {{flagsChanged, 60, Hotkey::kShiftFlag, u"", false},
          {keyDown, 41, Hotkey::kShiftFlag, u"Ж", false},
          {keyUp, 41, Hotkey::kShiftFlag, u"Ж", false},
          {flagsChanged, 60, 0, u"", false}}},
        {"Control is Command, Super is Control",
         0,
         {{55, true}, {59, true}, {8, true}, {8, false}, {59, false}, {55, false}},
         {{flagsChanged, 55, Hotkey::kCommandFlag, u"", false},
          {flagsChanged, 59, Hotkey::kCommandFlag | Hotkey::kControlFlag, u"", false},
          {keyDown, 8, Hotkey::kCommandFlag | Hotkey::kControlFlag, u"c", false},
          {keyUp, 8, Hotkey::kCommandFlag | Hotkey::kControlFlag, u"c", false},
          {flagsChanged, 59, Hotkey::kCommandFlag, u"", false},
          {flagsChanged, 55, 0, u"", false}}},
        {"both Shift keys, one let go",
         0,
         {{56, true}, {60, true}, {56, false}, {0, true}, {0, false}, {60, false}},
         {{flagsChanged, 56, Hotkey::kShiftFlag, u"", false},
          {flagsChanged, 60, Hotkey::kShiftFlag, u"", false},
          {flagsChanged, 56, Hotkey::kShiftFlag, u"", false},
          {keyDown, 0, Hotkey::kShiftFlag, u"A", false},
          {keyUp, 0, Hotkey::kShiftFlag, u"A", false},
          {flagsChanged, 60, 0, u"", false}}},
        {"Caps Lock on, a letter, Caps Lock off",
         0,
         {{57, true}, {57, false}, {0, true}, {0, false}, {57, true}, {57, false}},
         {{flagsChanged, 57, kCapsLockFlag, u"", false},
          {keyDown, 0, kCapsLockFlag, u"A", false},
          {keyUp, 0, kCapsLockFlag, u"A", false},
          {flagsChanged, 57, 0, u"", false}}},
        {"Return, Backspace and Space",
         0,
         {{36, true}, {36, false}, {51, true}, {51, false}, {49, true}, {49, false}},
         {{keyDown, 36, 0, u"\r", false},
          {keyUp, 36, 0, u"\r", false},
          {keyDown, 51, 0, u"\x7f", false},
          {keyUp, 51, 0, u"\x7f", false},
          {keyDown, 49, 0, u" ", false},
          {keyUp, 49, 0, u" ", false}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        user.lockGroup(each.group);
        program.take();
        for (const Step& step : each.steps) {
            user.fakeKey(program.x(step.macKeyCode), step.press);
        }
        user.sync();
        EXPECT_EQ(program.take(), each.expected);
    }
}

TEST(X11EventTap, GivesClicksButNotWheelSteps) {
    ORV_START_XVFB(xvfb);
    TapFixture program(xvfb->displayName());
    test::X11TestClient user(xvfb->displayName());
    for (const unsigned button : {1U, 4U, 3U, 5U, 2U}) {
        user.fakeButton(button, true);
        user.fakeButton(button, false);
    }
    user.sync();
    std::vector<TapEventType> types;
    for (const SeenEvent& event : program.take()) {
        types.push_back(event.type);
    }
    using enum TapEventType;
    EXPECT_EQ(types, (std::vector{leftMouseDown, rightMouseDown, otherMouseDown}));
}

// A shown window of an application, named by its class and process.
Window openWindow(Display* display, Window parent, int x, int size, std::string applicationClass, long process) {
    const Window window = XCreateSimpleWindow(display, parent, x, 0, size, size, 0, 0, 0);
    std::string instance = "instance";
    XClassHint hint{instance.data(), applicationClass.data()};
    XSetClassHint(display, window, &hint);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&process), 1);
    XMapWindow(display, window);
    return window;
}

// The program's tray icon sits inside the tray's window and its panel is a window of its own: a click on either
// leaves the word being typed alone, while a click anywhere else ends it as ever.
TEST(X11EventTap, LeavesOutClicksOnTheProgramsOwnWindows) {
    ORV_START_XVFB(xvfb);
    TapFixture program(xvfb->displayName());
    test::X11TestClient user(xvfb->displayName());
    Display* display = user.display();
    const Window root = DefaultRootWindow(display);
    // The windows of this process are the program's, whichever connection made them.
    const long self = getpid();
    openWindow(display, root, 0, 100, "Editor", 4242);
    openWindow(display, root, 200, 100, "Orvelandis", self);
    const Window tray = openWindow(display, root, 400, 100, "Tray", 4343);
    openWindow(display, tray, 0, 50, "Orvelandis", self);
    user.sync();

    struct Case {
        const char* what;
        int x;
        int y;
        bool seen;
    };
    const Case cases[] = {
        {"another application's window", 50, 50, true},
        {"the program's panel", 250, 50, false},
        {"the program's icon in the tray", 425, 25, false},
        {"the tray beside the icon", 475, 75, true},
        {"the bare root", 700, 300, true},
    };
    for (const Case& c : cases) {
        XTestFakeMotionEvent(display, -1, c.x, c.y, CurrentTime);
        user.fakeButton(1, true);
        user.fakeButton(1, false);
        user.sync();
        EXPECT_EQ(program.take().size(), c.seen ? 1U : 0U) << c.what;
    }
}

TEST(X11RawInputs, TellsOwnPostedKeysFromOtherXTestClientsInterleaved) {
    ORV_START_XVFB(xvfb);
    TapFixture program(xvfb->displayName());
    std::vector<std::unique_ptr<test::X11TestClient>> others;
    for (int i = 0; i < 3; ++i) {
        others.push_back(std::make_unique<test::X11TestClient>(xvfb->displayName()));
    }
    Display* display = program.connection->display();
    // Ours type 'a', the others 's', 'd' and 'f', each pair of ours racing three pairs of theirs.
    const unsigned ownKey = program.x(0);
    const unsigned otherKeys[] = {program.x(1), program.x(2), program.x(3)};
    constexpr int kRounds = 200;
    int ownSeen = 0;
    int othersSeen = 0;
    int mistaken = 0;
    auto observed = program.inputs->observe([&](const X11RawInput& input) {
        const bool isOwnKey = input.detail == ownKey;
        (isOwnKey ? ownSeen : othersSeen)++;
        mistaken += input.own != isOwnKey ? 1 : 0;
    });
    for (int round = 0; round < kRounds; ++round) {
        for (const bool press : {true, false}) {
            program.inputs->expectOwnEvent();
            XTestFakeKeyEvent(display, ownKey, press ? True : False, CurrentTime);
            XFlush(display);
            for (int i = 0; i < 3; ++i) {
                others[i]->fakeKey(otherKeys[i], press);
            }
        }
        if (round % 20 == 0) {
            program.take();
        }
    }
    for (auto& other : others) {
        other->sync();
    }
    program.take();
    EXPECT_EQ(ownSeen, 2 * kRounds);
    EXPECT_EQ(othersSeen, 6 * kRounds);
    EXPECT_EQ(mistaken, 0);
}

}  // namespace
}  // namespace orv
