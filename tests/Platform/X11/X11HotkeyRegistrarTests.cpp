#include "Platform/X11/X11HotkeyRegistrar.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"
#include "Platform/X11/X11SecureEventInput.hpp"
#include "Settings/Hotkey.hpp"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>
#include <vector>

namespace orv {
namespace {

constexpr std::uint32_t kMacL = 37;
constexpr std::uint32_t kMacK = 40;
constexpr std::uint32_t kCommandShift = Hotkey::kCommand | Hotkey::kShift;
constexpr std::uint32_t kCommandOption = Hotkey::kCommand | Hotkey::kOption;
constexpr HotkeyRegistrar::HotkeyID kFixLastWord{0x4F52, 3};

class X11HotkeyRegistrarTest : public test::X11Desktop {
protected:
    void SetUp() override {
        X11Desktop::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        keyCodes.emplace(connection->display());
        inputs.emplace(*connection);
        secureInput.emplace(*connection, clock);
        registrar.emplace(*connection, *keyCodes, *inputs, [this] { secureInput->forgetAnswer(); });
        registrar->setPressHandler([this](HotkeyRegistrar::HotkeyID id) {
            presses.push_back(id);
            return HotkeyRegistrar::kNoError;
        });
    }

    void TearDown() override {
        registrar.reset();
        X11Desktop::TearDown();
    }

    KeyCode key(KeySym symbol) { return XKeysymToKeycode(other, symbol); }

    // The other client types the keys down in order and lets them go in reverse, as a person would.
    void type(const std::vector<KeySym>& keys) {
        for (const KeySym symbol : keys) {
            XTestFakeKeyEvent(other, key(symbol), True, CurrentTime);
        }
        for (auto symbol = keys.rbegin(); symbol != keys.rend(); ++symbol) {
            XTestFakeKeyEvent(other, key(*symbol), False, CurrentTime);
        }
        settle();
    }

    // Whether the other client could take the combination for itself; it lets it go again at once.
    bool otherCanGrab(KeySym symbol, unsigned modifiers) {
        XSync(other, False);
        static int lastError;
        lastError = Success;
        const auto earlier = XSetErrorHandler([](Display*, XErrorEvent* error) {
            lastError = error->error_code;
            return 0;
        });
        XGrabKey(other, key(symbol), modifiers, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
        XSync(other, False);
        XUngrabKey(other, key(symbol), modifiers, DefaultRootWindow(other));
        XSync(other, False);
        XSetErrorHandler(earlier);
        return lastError == Success;
    }

    // The program posts the keys down in order and lets them go in reverse, each marked as its own.
    void postOwn(const std::vector<KeySym>& keys) {
        Display* display = connection->display();
        const auto post = [&](KeySym symbol, bool press) {
            inputs->expectOwnEvent();
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), press ? True : False, CurrentTime);
        };
        for (const KeySym symbol : keys) {
            post(symbol, true);
        }
        for (auto symbol = keys.rbegin(); symbol != keys.rend(); ++symbol) {
            post(*symbol, false);
        }
        settle();
    }

    std::optional<X11KeyCodes> keyCodes;
    std::optional<X11RawInputs> inputs;
    // The program's check for a passphrase prompt holding the keyboard; its answers are kept as long as this clock
    // stands still.
    FakeMonotonicClock clock;
    std::optional<X11SecureEventInput> secureInput;
    std::optional<X11HotkeyRegistrar> registrar;
    std::vector<HotkeyRegistrar::HotkeyID> presses;
};

TEST_F(X11HotkeyRegistrarTest, ReportsEachPressOfTheCombinationWhateverTheLocksAndTheLayout) {
    const auto registration = registrar->registerHotkey(kMacL, kCommandShift, kFixLastWord);
    ASSERT_EQ(registration.status, HotkeyRegistrar::kNoError);
    ASSERT_TRUE(registration.ref.has_value());

    struct Case {
        const char* what;
        std::vector<KeySym> keys;
        std::size_t presses;
    };
    const Case cases[] = {
        {"the combination", {XK_Control_L, XK_Shift_L, XK_l}, 1},
        {"the key alone", {XK_l}, 1},
        {"another modifier with it", {XK_Control_L, XK_Shift_L, XK_Alt_L, XK_l}, 1},
        {"too few modifiers", {XK_Control_L, XK_l}, 1},
        {"the combination again", {XK_Shift_L, XK_Control_L, XK_l}, 2},
        {"Caps Lock on", {XK_Caps_Lock}, 2},
        {"the combination with Caps Lock on", {XK_Control_L, XK_Shift_L, XK_l}, 3},
        {"Caps Lock off, Num Lock on", {XK_Caps_Lock, XK_Num_Lock}, 3},
        {"the combination with Num Lock on", {XK_Control_L, XK_Shift_L, XK_l}, 4},
    };
    for (const Case& testCase : cases) {
        type(testCase.keys);
        EXPECT_EQ(presses.size(), testCase.presses) << testCase.what;
    }
    type({XK_Num_Lock});

    XkbLockGroup(other, XkbUseCoreKbd, 1);
    type({XK_Control_L, XK_Shift_L, XK_l});
    EXPECT_EQ(presses, std::vector<HotkeyRegistrar::HotkeyID>(5, kFixLastWord)) << "on the Russian layout";
}

// A person holds the key for a while, long enough for it to repeat at the end (the server repeats a held key
// after 660 ms, every 40 ms). Each hold is one press, and the keyboard is free meanwhile: held by the grab, it
// would read to the program as taken by a passphrase prompt. Neither the press nor its repeats reach the
// window in front.
TEST_F(X11HotkeyRegistrarTest, AHeldCombinationIsOnePressAndLeavesTheKeyboardFree) {
    ASSERT_EQ(registrar->registerHotkey(kMacL, kCommandShift, kFixLastWord).status, HotkeyRegistrar::kNoError);
    const Window front = makeWindow("Front");
    XSelectInput(other, front, KeyPressMask);
    focus(front);
    const Window unshown = XCreateWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, InputOnly,
                                         CopyFromParent, 0, nullptr);

    using std::chrono::milliseconds;
    const milliseconds holds[] = {milliseconds(0),   milliseconds(10),  milliseconds(60),
                                  milliseconds(150), milliseconds(300), milliseconds(1000)};
    std::size_t expected = 0;
    for (const milliseconds held : holds) {
        for (const KeySym symbol : {XK_Control_L, XK_Shift_L}) {
            XTestFakeKeyEvent(other, key(symbol), True, CurrentTime);
        }
        XTestFakeKeyEvent(other, key(XK_l), True, CurrentTime);
        if (held.count() > 0) {
            settle();
            // Refused as not viewable when no one holds the keyboard, as already grabbed when someone does.
            EXPECT_EQ(XGrabKeyboard(other, unshown, False, GrabModeAsync, GrabModeAsync, CurrentTime),
                      GrabNotViewable)
                << "held " << held.count() << " ms";
            std::this_thread::sleep_for(held);
        }
        XTestFakeKeyEvent(other, key(XK_l), False, CurrentTime);
        for (const KeySym symbol : {XK_Shift_L, XK_Control_L}) {
            XTestFakeKeyEvent(other, key(symbol), False, CurrentTime);
        }
        settle();
        EXPECT_EQ(presses.size(), ++expected) << "held " << held.count() << " ms";
    }
    XEvent event;
    int pressesInFront = 0;
    while (XCheckTypedWindowEvent(other, front, KeyPress, &event)) {
        pressesInFront += event.xkey.keycode == key(XK_l) ? 1 : 0;
    }
    EXPECT_EQ(pressesInFront, 0);
}

// The press of a combination makes its grab take the keyboard before the program has read it, and a key typed just
// before, read in that moment, has the program ask whether a passphrase prompt holds the keyboard: the answer is yes,
// the program's own grab. Once the registrar has let the keyboard go, what the combination does finds it free.
TEST_F(X11HotkeyRegistrarTest, TheGrabOfAPressIsNoPromptOnceLetGo) {
    ASSERT_EQ(registrar->registerHotkey(kMacL, kCommandShift, kFixLastWord).status, HotkeyRegistrar::kNoError);
    std::vector<bool> promptWhenPressed;
    registrar->setPressHandler([this, &promptWhenPressed](HotkeyRegistrar::HotkeyID) {
        promptWhenPressed.push_back(secureInput->isEnabled());
        return HotkeyRegistrar::kNoError;
    });
    for (const KeySym symbol : {XK_Control_L, XK_Shift_L, XK_l}) {
        XTestFakeKeyEvent(other, key(symbol), True, CurrentTime);
    }
    XSync(other, False);
    EXPECT_TRUE(secureInput->isEnabled()) << "the press's grab holds the keyboard";

    settle();
    for (const KeySym symbol : {XK_l, XK_Shift_L, XK_Control_L}) {
        XTestFakeKeyEvent(other, key(symbol), False, CurrentTime);
    }
    settle();
    EXPECT_EQ(promptWhenPressed, std::vector{false});
}

TEST_F(X11HotkeyRegistrarTest, ACombinationHeldElsewhereExistsAndIsNotTakenInPart) {
    // The other client holds only the Caps Lock form of Command-Option-K.
    XGrabKey(other, key(XK_k), ControlMask | Mod1Mask | LockMask, DefaultRootWindow(other), False, GrabModeAsync,
             GrabModeAsync);
    XSync(other, False);

    const auto refused = registrar->registerHotkey(kMacK, kCommandOption, kFixLastWord);
    EXPECT_EQ(refused.status, HotkeyRegistrar::kHotkeyExists);
    EXPECT_FALSE(refused.ref.has_value());
    EXPECT_TRUE(otherCanGrab(XK_k, ControlMask | Mod1Mask)) << "the forms that were free are free again";

    const auto mine = registrar->registerHotkey(kMacL, kCommandShift, kFixLastWord);
    ASSERT_EQ(mine.status, HotkeyRegistrar::kNoError);
    EXPECT_EQ(registrar->registerHotkey(kMacL, kCommandShift, {0x4F52, 4}).status, HotkeyRegistrar::kHotkeyExists)
        << "the program's own";
    EXPECT_EQ(registrar->registerHotkey(0xFFFF, kCommandShift, kFixLastWord).status,
              X11HotkeyRegistrar::kParameterError)
        << "a key the keyboard does not have";
}

TEST_F(X11HotkeyRegistrarTest, UnregisteringFreesTheCombination) {
    const auto registration = registrar->registerHotkey(kMacL, kCommandShift, kFixLastWord);
    ASSERT_TRUE(registration.ref.has_value());
    EXPECT_FALSE(otherCanGrab(XK_l, ControlMask | ShiftMask));
    EXPECT_FALSE(otherCanGrab(XK_l, ControlMask | ShiftMask | LockMask));

    registrar->unregisterHotkey(*registration.ref);
    registrar->unregisterHotkey(*registration.ref);
    EXPECT_TRUE(otherCanGrab(XK_l, ControlMask | ShiftMask));
    EXPECT_TRUE(otherCanGrab(XK_l, ControlMask | ShiftMask | LockMask));
    type({XK_Control_L, XK_Shift_L, XK_l});
    EXPECT_TRUE(presses.empty());
}

TEST_F(X11HotkeyRegistrarTest, TheProgramsOwnKeysNeverFireItsHotkey) {
    ASSERT_EQ(registrar->registerHotkey(kMacK, kCommandOption, kFixLastWord).status, HotkeyRegistrar::kNoError);

    postOwn({XK_Control_L, XK_Alt_L, XK_k});
    EXPECT_TRUE(presses.empty()) << "the program's own Ctrl+Alt+K";

    type({XK_Control_L, XK_Alt_L, XK_k});
    postOwn({XK_Control_L, XK_Alt_L, XK_k});
    type({XK_Control_L, XK_Alt_L, XK_k});
    EXPECT_EQ(presses.size(), 2U) << "the user's two presses around the program's";
}

}  // namespace
}  // namespace orv
