// The program on its X11 backend among applications of other toolkits: what it must leave alone, and fast
// typing into fields that fetch a paste later.

#include "App/X11/ProgramOnX11Session.hpp"

#include <X11/keysym.h>

#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;

// "ghbdtn " on the US layout: "привет " typed in the wrong layout.
const std::vector<KeySym> kGhbdtn{XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space};

using ProgramAmongApplications = test::ProgramOnX11Session;

// A passphrase prompt holds the whole keyboard while the secret is typed: nothing typed there is corrected,
// counted or learned.
TEST_F(ProgramAmongApplications, LeavesAPromptThatHoldsTheKeyboardAlone) {
    ASSERT_NO_FATAL_FAILURE(startTkEntry({"grab"}));
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys(kGhbdtn);

    EXPECT_EQ(fieldTextBecoming("привет ", 2s), "ghbdtn ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
    stopProgram();
    const auto statistics = nlohmann::json::parse(storedStatistics(), nullptr, false);
    EXPECT_EQ(statistics.value("typingCharacters", -1), 0) << statistics;
    EXPECT_EQ(statistics.value("recentExamples", nlohmann::json()), nlohmann::json::array()) << statistics;
    EXPECT_EQ(statistics.value("lifetimeMostCorrectedWords", nlohmann::json()), nlohmann::json::object())
        << statistics;
}

// A terminal does not paste on Ctrl+V; the program leaves terminals alone.
TEST_F(ProgramAmongApplications, LeavesATerminalAlone) {
    ASSERT_NO_FATAL_FAILURE(startTerminal());
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys({XK_e, XK_c, XK_h, XK_o, XK_space});
    typeKeys(kGhbdtn);
    // Time for a correction to be made before Return ends the line.
    std::this_thread::sleep_for(1s);
    typeKeys({XK_Return});

    EXPECT_EQ(terminalLine(5s), "echo ghbdtn ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
}

// A System Paste shortcut of the user's own (Option-V, which is Alt+V here) is a hotkey that pastes; the program's
// own pastes still use the system's chord, and its posted keys never reach its own hotkey.
TEST_F(ProgramAmongApplications, AnotherSystemPasteShortcutPastesOnceAndCorrectionsStillPaste) {
    ASSERT_NO_FATAL_FAILURE(startTkEntry({"clipboard:abc"}));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("systemPasteHotkey": "{\"keyCode\":9,\"modifiers\":2048}")"));

    typeKeys(kGhbdtn);
    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
    // The user's copy is back on the clipboard once the correction's paste has settled.
    std::this_thread::sleep_for(1500ms);
    typeChord(XK_Alt_L, XK_v);

    EXPECT_EQ(fieldTextBecoming("привет abc", 5s), "привет abc");
    EXPECT_EQ(fieldTextBecoming("привет abcabc", 1s), "привет abc") << "pasted once";
}

using Toolkit = test::ProgramOnX11Session::Toolkit;

class FastTyping : public test::ProgramOnX11Session, public ::testing::WithParamInterface<Toolkit> {};

// A quick typist's next keys come while a correction is still being pasted; an application asks for the pasted
// text a few milliseconds after the paste keys and inserts it when the answer comes. Every word is corrected,
// and no key the user typed lands before the text pasted for the word before it.
TEST_P(FastTyping, EveryWordIsRightAtTenMillisecondsAKey) {
    ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
    // The layout stays, so that every word is typed in the wrong one.
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    // The first correction after the start takes longer than a quick typist's key.
    typeKeys(kGhbdtn);
    ASSERT_EQ(fieldTextBecoming("привет ", 5s), "привет ");

    typeOnAnotherKeyboard({XK_v, XK_b, XK_h, XK_space, XK_n, XK_t, XK_k, XK_t, XK_a, XK_j, XK_y, XK_space, XK_r, XK_j,
                           XK_v, XK_g, XK_m, XK_period, XK_n, XK_t, XK_h, XK_space, XK_l, XK_h, XK_e, XK_u, XK_space},
                          10ms);

    const std::string expected = "привет мир телефон компьютер друг ";
    EXPECT_EQ(fieldTextBecoming(expected, 5s), expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkits, FastTyping, ::testing::Values(Toolkit::qt, Toolkit::tk),
                         [](const ::testing::TestParamInfo<Toolkit>& info) {
                             return std::string(info.param == Toolkit::qt ? "Qt" : "Tk");
                         });

}  // namespace
}  // namespace orv
