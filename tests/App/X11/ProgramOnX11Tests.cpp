// The program on its X11 backend, end to end, typed into the one-field Qt application.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/keysym.h>

#include <ostream>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;
using test::kRussianGroup;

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
