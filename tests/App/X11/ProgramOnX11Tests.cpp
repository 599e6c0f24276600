// The program on its X11 backend, end to end, typed into the one-field Qt application.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/keysym.h>

#include <ostream>
#include <string>
#include <thread>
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

class ProgramOnX11 : public test::ProgramOnX11Session {
protected:
    void SetUp() override {
        ProgramOnX11Session::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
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

// Fix selection (Shift-Option-Space, which is Shift+Alt+Space on X) copies the selection through the clipboard,
// which the program reads on its reader's thread, and pastes the fixed text over it: only the selected word
// changes.
class ProgramOnX11Selection : public test::ProgramOnX11Session,
                              public ::testing::WithParamInterface<test::ProgramOnX11Session::Toolkit> {};

// Some toolkits paste beside a selection rather than over it: the fix must replace the word all the same.
TEST_P(ProgramOnX11Selection, FixesTheSelectedWordInTheField) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeKeys({XK_a, XK_space, XK_g, XK_h, XK_b, XK_d, XK_t, XK_n});
    ASSERT_EQ(fieldTextBecoming("a ghbdtn", 5s), "a ghbdtn");
    // The word before the cursor selected from the keyboard, as a person selects it.
    typeHeldChord({XK_Control_L, XK_Shift_R}, XK_Left, 0ms);

    typeHeldChord({XK_Shift_R, XK_Alt_L}, XK_space, 0ms);

    EXPECT_EQ(fieldTextBecoming("a привет", 5s), "a привет");
}

INSTANTIATE_TEST_SUITE_P(Toolkits, ProgramOnX11Selection,
                         ::testing::Values(ProgramOnX11Selection::Toolkit::qt, ProgramOnX11Selection::Toolkit::tk,
                                           ProgramOnX11Selection::Toolkit::gtk),
                         [](const ::testing::TestParamInfo<ProgramOnX11Selection::Toolkit>& info) {
                             return std::string(ProgramOnX11Selection::toolkitName(info.param));
                         });

// Whether the clipboard history panel, a window of its own fixed size, shows within the time (or, asked for
// `false`, has gone within it).
bool clipboardPanelShowing(Display* display, bool showing, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        bool found = false;
        // A window may go between the listing and the look at it.
        const auto earlier = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes{};
                found = XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                        attributes.map_state == IsViewable && attributes.width == 560 && attributes.height == 460;
            }
            XFree(children);
        }
        XSync(display, False);
        XSetErrorHandler(earlier);
        if (found == showing) {
            return true;
        }
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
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

// Another keyboard arriving while the program runs has the server publish its default layout on the root
// window; the keyboard keeps its groups, and the program goes on switching between them.
TEST_F(ProgramOnX11, CorrectsAndSwitchesAfterADeviceIsAdded) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    test::addMasterDevice(display(), "a device added");

    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});

    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
    EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "locked group: " << lockedGroup();
}

}  // namespace
}  // namespace orv
