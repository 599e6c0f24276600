// The program on its X11 backend, end to end, typed into the one-field Qt application.

#include "App/X11/ChildProcess.hpp"
#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/StoppedProcess.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;
using test::kRussianGroup;
using Clock = std::chrono::steady_clock;

// How long a person holds the key of a hotkey or a tap: at once (the whole chord in one go) up to a slow press.
constexpr std::chrono::milliseconds kHolds[] = {0ms, 10ms, 60ms, 150ms, 300ms};
// A person sees the fixed word before switching the layout back by hand; the program, which switches it along
// with the fix, may still be finishing that when the word shows.
constexpr auto kSeeingTheWord = 200ms;

// Over the session's accessibility bus, without which the program corrects nothing on its own.
class ProgramOnX11 : public test::ProgramOnX11Session {
protected:
    void SetUp() override {
        ProgramOnX11Session::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
            ASSERT_NO_FATAL_FAILURE(startTextField());
        }
    }
};

struct BoundaryCase {
    const char* name;
    unsigned groupTyped;
    std::vector<KeySym> keys;
    std::string corrected;
    unsigned groupAfter;

    friend void PrintTo(const BoundaryCase& example, std::ostream* stream) { *stream << example.name; }
};

class ProgramOnX11Boundary : public ProgramOnX11, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(ProgramOnX11Boundary, CorrectsTheWordAtItsBoundaryAndSwitchesTheGroup) {
    const BoundaryCase& example = GetParam();
    // The user's layout before the program starts, as when it starts at login.
    lockGroup(example.groupTyped);
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys(example.keys);

    EXPECT_EQ(fieldTextBecoming(example.corrected, 5s), example.corrected);
    EXPECT_TRUE(groupBecomes(example.groupAfter, 2s)) << "locked group: " << lockedGroup();
}

INSTANTIATE_TEST_SUITE_P(WrongLayoutWords, ProgramOnX11Boundary,
                         ::testing::Values(BoundaryCase{"RussianTypedOnEnglish",
                                                        kEnglishGroup,
                                                        {XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space},
                                                        "привет ",
                                                        kRussianGroup},
                                           BoundaryCase{"EnglishTypedOnRussian",
                                                        kRussianGroup,
                                                        {XK_h, XK_e, XK_l, XK_l, XK_o, XK_space},
                                                        "hello ",
                                                        kEnglishGroup}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProgramOnX11, FixesTheLastWordOnTheHotkey) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // A word too short to be corrected on its own, after text that must stay.
    typeKeys({XK_a, XK_space, XK_r, XK_f, XK_r});
    ASSERT_EQ(fieldTextBecoming("a rfr", 5s), "a rfr");

    // Option-Space, the fix-last-word hotkey, is Alt+Space on X. The application never gets that space, so
    // neither may the typing.
    typeChord(XK_Alt_L, XK_space);

    EXPECT_EQ(fieldTextBecoming("a как", 5s), "a как");
    EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "locked group: " << lockedGroup();
}

// A person holds the Space of the hotkey for a while, Alt all along; each hold fixes the word once.
TEST_F(ProgramOnX11, FixesTheLastWordOnTheHotkeyHeldAsAPersonHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_a});
    std::string text = "a";
    ASSERT_EQ(fieldTextBecoming(text, 5s), text);
    for (const auto held : kHolds) {
        std::this_thread::sleep_for(kSeeingTheWord);
        lockGroup(kEnglishGroup);
        typeKeys({XK_space, XK_r, XK_f, XK_r});
        ASSERT_EQ(fieldTextBecoming(text + " rfr", 5s), text + " rfr") << "held " << held.count() << " ms";

        typeHeldChord({XK_Alt_L}, XK_space, held);

        text += " как";
        EXPECT_EQ(fieldTextBecoming(text, 5s), text) << "held " << held.count() << " ms";
        EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "held " << held.count() << " ms";
    }
}

// Fix selection (Shift-Option-Space, which is Shift+Alt+Space on X) converts what the focused field says is
// selected, as the accessibility bus tells it, once the PRIMARY selection X keeps holds the same text, and types the
// conversion over it. A toolkit may keep PRIMARY after its selection has gone, or hold it for another of its fields,
// so without the field's word nothing is typed: Tk's fields, and Qt's while its accessibility is off, tell nothing.
class ProgramOnX11Fixing : public test::ProgramOnX11Session {
protected:
    static bool tellsItsSelection(Toolkit toolkit) { return toolkit == Toolkit::gtk || toolkit == Toolkit::accessibleQt; }

    void fixSelection() { typeHeldChord({XK_Shift_R, XK_Alt_L}, XK_space, 0ms); }
    // What the field holds once the program has had the time to act on a fix, as a person would see it: longer
    // than a fix takes on a busy machine. No line of the field's text holds a line break, so none ends the wait.
    std::string fieldTextAfterAWhile() { return fieldTextBecoming("\n", 2s); }
};

class ProgramOnX11Selection : public ProgramOnX11Fixing,
                              public ::testing::WithParamInterface<test::ProgramOnX11Session::Toolkit> {};

// Only the selected word changes, where the field tells what is selected; elsewhere the field is left as it was.
TEST_P(ProgramOnX11Selection, FixesTheSelectedWordWhereTheFieldTellsItsSelection) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    // Before the program starts, so that no event tells it where the focus is.
    ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_a, XK_space, XK_g, XK_h, XK_b, XK_d, XK_t, XK_n});
    ASSERT_EQ(fieldTextBecoming("a ghbdtn", 5s), "a ghbdtn");
    // The word before the cursor selected from the keyboard, as a person selects it.
    typeHeldChord({XK_Control_L, XK_Shift_R}, XK_Left, 0ms);

    fixSelection();

    if (tellsItsSelection(GetParam())) {
        EXPECT_EQ(fieldTextBecoming("a привет", 5s), "a привет");
    } else {
        EXPECT_EQ(fieldTextAfterAWhile(), "a ghbdtn");
    }
}

// The toolkits a person's field may come from, each case named after its own.
const auto kToolkits = ::testing::Values(test::ProgramOnX11Session::Toolkit::qt, test::ProgramOnX11Session::Toolkit::tk,
                                         test::ProgramOnX11Session::Toolkit::gtk);
std::string toolkitCaseName(const ::testing::TestParamInfo<test::ProgramOnX11Session::Toolkit>& info) {
    return test::ProgramOnX11Session::toolkitName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Toolkits, ProgramOnX11Selection,
                         ::testing::Values(test::ProgramOnX11Session::Toolkit::qt,
                                           test::ProgramOnX11Session::Toolkit::tk,
                                           test::ProgramOnX11Session::Toolkit::gtk,
                                           test::ProgramOnX11Session::Toolkit::accessibleQt),
                         toolkitCaseName);

// Qt keeps PRIMARY once its selection has gone: a fix then has nothing to replace and types nothing.
class ProgramOnX11Deselected : public ProgramOnX11Selection {};

TEST_P(ProgramOnX11Deselected, LeavesTheFieldAsItWasOnceTheSelectionIsGone) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space, XK_v, XK_b, XK_h});
    ASSERT_EQ(fieldTextBecoming("ghbdtn vbh", 5s), "ghbdtn vbh");
    typeHeldChord({XK_Shift_R}, XK_Home, 60ms);
    typeKeys({XK_End});

    fixSelection();

    EXPECT_EQ(fieldTextAfterAWhile(), "ghbdtn vbh");
}

INSTANTIATE_TEST_SUITE_P(QtFields, ProgramOnX11Deselected,
                         ::testing::Values(test::ProgramOnX11Session::Toolkit::qt,
                                           test::ProgramOnX11Session::Toolkit::accessibleQt),
                         toolkitCaseName);

// What keeps Qt's field from its keys for a while, once its accessibility lets the accessibility bus's registry see
// each key first: a registry held up on a busy machine, or a screen reader that takes its time over a key.
struct KeysHeldCase {
    const char* name;
    // How long the registry is held up from the End on; none when it is not.
    std::chrono::milliseconds registryHeldUpFor;
    // How long a screen reader takes over the End; none when no screen reader runs.
    std::chrono::milliseconds screenReaderTakes;

    friend void PrintTo(const KeysHeldCase& example, std::ostream* stream) { *stream << example.name; }
};

class ProgramOnX11KeysHeld : public ProgramOnX11Fixing, public ::testing::WithParamInterface<KeysHeldCase> {
protected:
    void startScreenReader(const std::string& key, std::chrono::milliseconds taking) {
        std::string whyNot;
        auto started = test::ChildProcess::start(
            {"/usr/bin/python3", ORV_SLOW_SCREEN_READER_SCRIPT, key, std::to_string(taking.count())},
            xEnvironment(), whyNot);
        ASSERT_TRUE(started) << whyNot;
        screenReader_.emplace(std::move(*started));
        ASSERT_TRUE(waitForLine(*screenReader_, "listening", 10s)) << "the screen reader is not shown the keys";
    }

private:
    std::optional<test::ChildProcess> screenReader_;
};

// The field holds each key until the registry has answered for it, or a while has passed. A fix asked for meanwhile
// is not taken on the selection as it was before that key: the End that took the selection away counts, however
// long the registry takes.
TEST_P(ProgramOnX11KeysHeld, NeverTakesASelectionThatAKeyStillHeldTakesAway) {
    const KeysHeldCase& example = GetParam();
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(Toolkit::accessibleQt));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::optional<pid_t> registry = accessibilityRegistryProcess();
    ASSERT_TRUE(registry) << "the accessibility registry does not run";
    if (example.screenReaderTakes > 0ms) {
        ASSERT_NO_FATAL_FAILURE(startScreenReader("End", example.screenReaderTakes));
    }
    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space, XK_v, XK_b, XK_h});
    ASSERT_EQ(fieldTextBecoming("ghbdtn vbh", 5s), "ghbdtn vbh");
    typeHeldChord({XK_Shift_R}, XK_Home, 60ms);
    // Time for Shift and Home to reach the field, so that it has its selection before the End.
    std::this_thread::sleep_for(500ms);
    {
        std::optional<test::StoppedProcess> heldUp;
        if (example.registryHeldUpFor > 0ms) {
            heldUp.emplace(*registry);
        }
        typeKeys({XK_End});
        fixSelection();
        std::this_thread::sleep_for(example.registryHeldUpFor);
    }

    EXPECT_EQ(fieldTextAfterAWhile(), "ghbdtn vbh");
}

// The screen reader answers for the End after the fix is asked for, 50 ms after the End, yet before the field stops
// waiting for it at 100 ms.
INSTANTIATE_TEST_SUITE_P(AccessibleQt, ProgramOnX11KeysHeld,
                         ::testing::Values(KeysHeldCase{"RegistryAnsweringOnlyAfterTheFix", 2000ms, 0ms},
                                           KeysHeldCase{"ScreenReaderTakingItsTimeOverTheEnd", 0ms, 70ms}),
                         [](const ::testing::TestParamInfo<KeysHeldCase>& info) {
                             return std::string(info.param.name);
                         });

// Another entry of the same Tk window holds PRIMARY for its own selection; the entry the person fixes selected
// its text without exporting it. That entry never gets the other's text.
TEST_F(ProgramOnX11Fixing, NeverTypesAnotherFieldsSelectionIntoTheFocusedOne) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startTkEntry({"beside:ntrcn lheujq"}));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space, XK_v, XK_b, XK_h});
    ASSERT_EQ(fieldTextBecoming("ghbdtn vbh", 5s), "ghbdtn vbh");
    typeHeldChord({XK_Shift_R}, XK_Home, 60ms);

    fixSelection();

    EXPECT_EQ(fieldTextAfterAWhile(), "ghbdtn vbh");
}

// Whether the window is the clipboard history panel, a window of its own fixed size, shown.
bool isThePanel(Display* display, Window window) {
    // A window may go between finding it and the look at it.
    const auto earlier = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes{};
    const bool panel = window != None && window != PointerRoot &&
                       XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable &&
                       attributes.width == 560 && attributes.height == 460;
    XSync(display, False);
    XSetErrorHandler(earlier);
    return panel;
}

// Whether the clipboard history panel shows within the time (or, asked for `false`, has gone within it).
bool clipboardPanelShowing(Display* display, bool showing, Clock::duration within) {
    return test::comesTrueWithin(within, [&] {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        bool found = false;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && !found; ++i) {
                found = isThePanel(display, children[i]);
            }
            XFree(children);
        }
        return found == showing;
    });
}

// Super+Alt+V, held as a person holds it, opens the history panel each time; Escape closes it again.
TEST_F(ProgramOnX11, OpensTheClipboardHistoryOnItsHotkeyHeldAsAPersonHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("clipboardHistoryEnabled": true)"));
    for (const auto held : kHolds) {
        typeHeldChord({XK_Super_L, XK_Alt_L}, XK_v, held);

        ASSERT_TRUE(clipboardPanelShowing(display(), true, 5s)) << "held " << held.count() << " ms";
        typeKeys({XK_Escape});
        ASSERT_TRUE(clipboardPanelShowing(display(), false, 5s)) << "held " << held.count() << " ms";
    }
}

// Whether the keyboard goes to the clipboard history panel within the time. The panel takes it when its window is
// mapped, before its first frame: a person sees it drawn before typing into it, a test that types as soon as the
// window is mapped may beat it on a busy machine.
bool clipboardPanelHasTheKeyboard(Display* display, Clock::duration within) {
    return test::comesTrueWithin(within, [display] { return isThePanel(display, test::focusedWindow(display)); });
}

// The panel takes the keyboard for its search while it shows, and gives it back to the field the person typed in
// once it closes: the letters typed into the search stay out of the field, the ones typed after go in.
class ProgramOnX11Panel : public test::ProgramOnX11Session,
                          public ::testing::WithParamInterface<test::ProgramOnX11Session::Toolkit> {
protected:
    // The program with its clipboard history on, and "ab" typed into the field the person works in.
    void SetUp() override {
        ProgramOnX11Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_NO_FATAL_FAILURE(startDesktop());
        ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
        ASSERT_NO_FATAL_FAILURE(startProgram(R"("clipboardHistoryEnabled": true)"));
        typeKeys({XK_a, XK_b});
        ASSERT_EQ(fieldTextBecoming("ab", 5s), "ab");
    }

    // The field's "ab" copied as a person copies it: selected back to its start, copied, the caret put at its end.
    void copyTheField() {
        typeHeldChord({XK_Shift_L}, XK_Home, 60ms);
        typeHeldChord({XK_Control_L}, XK_c, 60ms);
        typeKeys({XK_End});
    }

    // " xy" typed after it, and "xy" selected and copied.
    void typeAndCopyAWord() {
        typeKeys({XK_space, XK_x, XK_y});
        ASSERT_EQ(fieldTextBecoming("ab xy", 5s), "ab xy");
        typeHeldChord({XK_Shift_L}, XK_Left, 60ms);
        typeHeldChord({XK_Shift_L}, XK_Left, 60ms);
        typeHeldChord({XK_Control_L}, XK_c, 60ms);
    }
};

TEST_P(ProgramOnX11Panel, GivesTheKeyboardBackToTheFieldWhenItCloses) {
    typeHeldChord({XK_Super_L, XK_Alt_L}, XK_v, 90ms);
    ASSERT_TRUE(clipboardPanelHasTheKeyboard(display(), 5s));
    typeKeys({XK_z, XK_q});
    // The first Escape empties the search, the second closes the panel.
    typeKeys({XK_Escape, XK_Escape});
    ASSERT_TRUE(clipboardPanelShowing(display(), false, 5s));
    typeKeys({XK_c, XK_d});

    EXPECT_EQ(fieldTextBecoming("abcd", 5s), "abcd");
}

// The text copied in the field comes back into it from the panel: the field's application stays the one the paste
// goes to while the panel holds the keyboard, and the Return that chose the copy, which the program may not have read
// yet where it watches the keyboard, is not taken for typing that overtook the paste. The letters typed on once the
// panel has closed follow the paste.
TEST_P(ProgramOnX11Panel, PastesTheChosenCopyIntoTheField) {
    copyTheField();
    ASSERT_TRUE(historyHolds(1, 10s)) << "the copy did not reach the history";

    typeHeldChord({XK_Super_L, XK_Alt_L}, XK_v, 90ms);
    ASSERT_TRUE(clipboardPanelHasTheKeyboard(display(), 5s));
    typeAsAPerson({XK_Return}, 120ms, 70ms);
    // Typed on as soon as the panel is gone, while the paste may still be on its way; keys typed before that go to
    // the panel, which still has the keyboard.
    ASSERT_TRUE(clipboardPanelShowing(display(), false, 5s));
    typeAsAPerson({XK_c, XK_d}, 120ms, 70ms);

    EXPECT_EQ(fieldTextBecoming("ababcd", 5s), "ababcd");
}

// Two copies in a row from one field are both kept: an application that holds the clipboard already (Tk does)
// copies the second time without claiming it again, and nothing but the copy chord tells of it.
TEST_P(ProgramOnX11Panel, KeepsEachOfTwoCopiesFromOneField) {
    copyTheField();
    ASSERT_TRUE(historyHolds(1, 10s)) << "the first copy did not reach the history";
    ASSERT_NO_FATAL_FAILURE(typeAndCopyAWord());

    EXPECT_TRUE(historyHolds(2, 10s)) << "the second copy did not reach the history";
}

// What the person types into the panel's search chooses the copy: the Return that follows at a typist's pace pastes
// the copy the search found, not the newest one.
TEST_P(ProgramOnX11Panel, PastesTheCopyTheSearchFound) {
    copyTheField();
    ASSERT_TRUE(historyHolds(1, 10s)) << "the first copy did not reach the history";
    ASSERT_NO_FATAL_FAILURE(typeAndCopyAWord());
    typeKeys({XK_End});
    ASSERT_TRUE(historyHolds(2, 10s)) << "the second copy did not reach the history";

    typeHeldChord({XK_Super_L, XK_Alt_L}, XK_v, 90ms);
    ASSERT_TRUE(clipboardPanelHasTheKeyboard(display(), 5s));
    typeAsAPerson({XK_a, XK_b, XK_Return}, 120ms, 70ms);

    EXPECT_EQ(fieldTextBecoming("ab xyab", 5s), "ab xyab");
}

// The window the window manager calls active.
Window activeWindow(Display* display) {
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &left, &data) != Success ||
        data == nullptr) {
        return None;
    }
    const Window window = count == 1 ? *reinterpret_cast<Window*>(data) : None;
    XFree(data);
    return window;
}

// The middle of the window, on the screen.
std::optional<std::pair<int, int>> middleOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    Window child = None;
    int x = 0;
    int y = 0;
    if (window == None || XGetWindowAttributes(display, window, &attributes) == 0 ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                               &x, &y, &child)) {
        return std::nullopt;
    }
    return std::pair{x, y};
}

// A click on the window behind the panel closes the panel, and the keys go to that window again.
TEST_P(ProgramOnX11Panel, ClosesWhenThePersonClicksTheFieldBehindIt) {
    // Below where the panel opens, at the top of the screen.
    const Window window = activeWindow(display());
    ASSERT_NE(window, static_cast<Window>(None));
    XMoveWindow(display(), window, 40, DisplayHeight(display(), 0) - 180);
    XSync(display(), False);
    std::optional<std::pair<int, int>> field;
    const auto deadline = Clock::now() + 5s;
    while (!(field = middleOf(display(), window)) || field->second < DisplayHeight(display(), 0) - 200) {
        ASSERT_LT(Clock::now(), deadline) << "the field's window did not move";
        std::this_thread::sleep_for(10ms);
    }

    typeHeldChord({XK_Super_L, XK_Alt_L}, XK_v, 90ms);
    ASSERT_TRUE(clipboardPanelShowing(display(), true, 5s));
    test::clickAt(display(), field->first, field->second);
    ASSERT_TRUE(clipboardPanelShowing(display(), false, 5s));
    typeKeys({XK_c, XK_d});

    EXPECT_EQ(fieldTextBecoming("abcd", 5s), "abcd");
}

INSTANTIATE_TEST_SUITE_P(Toolkits, ProgramOnX11Panel, kToolkits, toolkitCaseName);

// A tap of the layout key (left Shift by default) switches the layout once, however long the key is held.
TEST_F(ProgramOnX11, SwitchesTheLayoutOnceForEachTapOfShiftHeldAsAPersonHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    unsigned group = kEnglishGroup;
    for (const auto held : kHolds) {
        tapModifier(XK_Shift_L, held);

        group = group == kEnglishGroup ? kRussianGroup : kEnglishGroup;
        EXPECT_TRUE(groupBecomes(group, 2s)) << "held " << held.count() << " ms";
        // Held on, a switch made twice would show only now.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(lockedGroup(), group) << "held " << held.count() << " ms";
    }
}

// A double tap of the layout key fixes the word before it, each tap held as a person holds it, 30 ms apart. The
// double-click interval (400 ms here) runs from one tap's release to the next one's, holding included, so the
// longest hold is left out: it leaves too little of the interval on a busy machine.
TEST_F(ProgramOnX11, FixesTheLastWordOnADoubleTapOfShiftHeldAsAPersonHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_a});
    std::string text = "a";
    ASSERT_EQ(fieldTextBecoming(text, 5s), text);
    for (const auto held : {0ms, 10ms, 60ms, 150ms}) {
        std::this_thread::sleep_for(kSeeingTheWord);
        lockGroup(kEnglishGroup);
        typeKeys({XK_space, XK_r, XK_f, XK_r});
        ASSERT_EQ(fieldTextBecoming(text + " rfr", 5s), text + " rfr") << "held " << held.count() << " ms";

        tapModifier(XK_Shift_L, held);
        std::this_thread::sleep_for(30ms);
        tapModifier(XK_Shift_L, held);

        text += " как";
        EXPECT_EQ(fieldTextBecoming(text, 5s), text) << "held " << held.count() << " ms";
        EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "held " << held.count() << " ms";
    }
}

// A person going on to a capital holds Shift down from before the Space that ends the word: the correction's keys
// wait for the Shift, and the capital's key reaches the field first, so they are dropped. Nothing may then count the
// correction as made: the layout stays, so the capital comes out as the person had it, the statistics count no
// correction, and undo has nothing to take back.
TEST_F(ProgramOnX11, ACorrectionDroppedUnsentIsNotCountedAsMade) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeAsAPerson({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n}, 90ms, 60ms);
    keyAsAPerson(XK_Shift_L, true);
    std::this_thread::sleep_for(50ms);
    typeAsAPerson({XK_space, XK_a}, 90ms, 60ms);
    keyAsAPerson(XK_Shift_L, false);

    EXPECT_EQ(fieldTextBecoming("ghbdtn A", 5s), "ghbdtn A");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
    typeHeldChord({XK_Super_L, XK_Alt_L}, XK_z, 90ms);
    EXPECT_EQ(fieldTextBecoming("", 1s), "ghbdtn A") << "undone";
    stopProgram();
    const auto statistics = nlohmann::json::parse(storedStatistics(), nullptr, false);
    EXPECT_EQ(statistics.value("automaticCorrections", -1), 0) << statistics;
    EXPECT_EQ(statistics.value("recentExamples", nlohmann::json()), nlohmann::json::array()) << statistics;
}

// A person who presses Shift with a word's Space, as if to go on with a capital, keeps the correction's keys waiting
// until it is let go, or for a second at most. The layout switches with the fix however long Shift is held: the
// program's keys came between its press and its release, so it was no tap of the layout key.
class ProgramOnX11ShiftWithTheSpace : public ProgramOnX11, public ::testing::WithParamInterface<Clock::duration> {};

TEST_P(ProgramOnX11ShiftWithTheSpace, CorrectsAndSwitchesTheLayout) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeAsAPerson({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n}, 90ms, 60ms);
    keyAsAPerson(XK_space, true);
    keyAsAPerson(XK_Shift_L, true);
    std::this_thread::sleep_for(60ms);
    keyAsAPerson(XK_space, false);
    std::this_thread::sleep_for(GetParam() - 60ms);
    keyAsAPerson(XK_Shift_L, false);

    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
    EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "locked group: " << lockedGroup();
    // A tap of the layout key would switch back only now.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(lockedGroup(), kRussianGroup);
}

INSTANTIATE_TEST_SUITE_P(Held, ProgramOnX11ShiftWithTheSpace, ::testing::Values(300ms, 1500ms),
                         [](const ::testing::TestParamInfo<Clock::duration>& info) {
                             return std::to_string(
                                        std::chrono::duration_cast<std::chrono::milliseconds>(info.param).count()) +
                                    "Ms";
                         });

// Another keyboard arriving while the program runs has the server publish its default layout on the root
// window; the keyboard keeps its groups, and the program goes on switching between them.
TEST_F(ProgramOnX11, CorrectsAndSwitchesAfterADeviceIsAdded) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    test::addMasterDevice(display(), "a device added");

    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});

    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
    EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "locked group: " << lockedGroup();
}

class ProgramOnX11Desktop : public test::ProgramOnX11Session {};

// An application on the accessibility bus tells nobody where its focus was before the program started; the program
// looks it up, and in a Qt application, which cannot search for it itself, looks at its objects one by one.
TEST_F(ProgramOnX11Desktop, CorrectsAnAccessibleQtFieldFocusedBeforeItStarted) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(Toolkit::accessibleQt));
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});

    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
}

}  // namespace
}  // namespace orv
