#include "App/Desktop/DesktopChoice.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct ChoiceCase {
    const char* name;
    DesktopRequest request;
    // What the X display answers, when it is asked at all.
    bool xUsable;
    DesktopKind expected;
    // The start of the line the user is told; empty for none.
    std::string notice;
    bool xAsked;
};

class DesktopChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DesktopChoiceTable, PicksTheDesktopAndSaysWhyTheXSessionIsNotUsed) {
    const ChoiceCase& example = GetParam();
    bool xAsked = false;
    const DesktopChoice choice = chooseDesktop(example.request, [&](std::string& whyNot) {
        xAsked = true;
        whyNot = "the X server has no XTEST extension";
        return example.xUsable;
    });
    EXPECT_EQ(choice.kind, example.expected);
    EXPECT_EQ(choice.notice.substr(0, example.notice.size()), example.notice);
    EXPECT_EQ(choice.notice.empty(), example.notice.empty());
    EXPECT_EQ(xAsked, example.xAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DesktopChoiceTable,
    ::testing::Values(
        ChoiceCase{"NoDisplayRunsTheDemonstration", {}, true, DesktopKind::headless, "No display is reachable", false},
        ChoiceCase{"NoDisplayEvenWhenSimulatedIsAsked",
                   {.simulatedAsked = true},
                   true,
                   DesktopKind::headless,
                   "No display is reachable",
                   false},
        ChoiceCase{"UsableXDisplay", {.xDisplaySet = true}, true, DesktopKind::x11, "", true},
        ChoiceCase{"SimulatedAskedLeavesXAlone",
                   {.simulatedAsked = true, .xDisplaySet = true},
                   true,
                   DesktopKind::simulated,
                   "",
                   false},
        ChoiceCase{"XDisplayLackingWhatIsNeeded",
                   {.xDisplaySet = true},
                   false,
                   DesktopKind::simulated,
                   "The X display cannot be used (the X server has no XTEST extension)",
                   true},
        ChoiceCase{"WaylandSessionEvenWithAnXServerForItsApplications",
                   {.xDisplaySet = true, .waylandDisplaySet = true, .waylandSession = true},
                   true,
                   DesktopKind::simulated,
                   "Wayland sessions are not supported",
                   false},
        ChoiceCase{"WaylandDisplayWithoutAnXServer",
                   {.waylandDisplaySet = true},
                   true,
                   DesktopKind::simulated,
                   "Wayland sessions are not supported",
                   false},
        ChoiceCase{"WaylandDisplayWithAnUnusableXServer",
                   {.xDisplaySet = true, .waylandDisplaySet = true},
                   false,
                   DesktopKind::simulated,
                   "Wayland sessions are not supported",
                   true},
        ChoiceCase{"QtPlatformAloneShowsTheSimulatedDesktop",
                   {.qtPlatform = "offscreen"},
                   true,
                   DesktopKind::simulated,
                   "",
                   false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The simulated desktop asked for mimics the original platform throughout; standing in for the user's own
// session it still runs on this computer, whose data and power its texts then speak of.
TEST(DesktopChoice, NamesThingsAsTheDesktopItRunsOn) {
    struct Case {
        const char* name;
        DesktopRequest request;
        bool xUsable;
        DesktopVocabulary vocabulary;
    };
    const Case cases[] = {
        {"X session", {.xDisplaySet = true}, true, DesktopVocabulary::x11},
        {"simulated desktop asked for", {.simulatedAsked = true, .xDisplaySet = true}, true, DesktopVocabulary::mac},
        {"Wayland session", {.waylandDisplaySet = true, .waylandSession = true}, true, DesktopVocabulary::standIn},
        {"unusable X display", {.xDisplaySet = true}, false, DesktopVocabulary::standIn},
        {"no display", {}, true, DesktopVocabulary::mac},
    };
    for (const Case& c : cases) {
        const DesktopChoice choice = chooseDesktop(c.request, [&](std::string&) { return c.xUsable; });
        EXPECT_EQ(desktopVocabulary(choice), c.vocabulary) << c.name;
    }
}

// Qt aborts the program when no platform of its list opens, so the list always ends with one that does; the
// program runs its headless demonstration when that is the one Qt opened without being asked for it.
struct PlatformCase {
    const char* name;
    DesktopKind chosen;
    DesktopRequest request;
    std::string platformsToTry;
    // What Qt opened of them, what runs then and the start of the line it says.
    std::string opened;
    DesktopKind runs;
    std::string notice;
};

class QtPlatformTable : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(QtPlatformTable, ADisplayQtCannotOpenEndsInTheHeadlessDemonstration) {
    const PlatformCase& example = GetParam();
    const DesktopChoice chosen{example.chosen, ""};
    EXPECT_EQ(qtPlatformsToTry(chosen, example.request), example.platformsToTry);
    const DesktopChoice after = afterOpeningQt(chosen, example.request, example.opened, "could not connect to display :9");
    EXPECT_EQ(after.kind, example.runs);
    EXPECT_EQ(after.notice.substr(0, example.notice.size()), example.notice);
    EXPECT_EQ(after.notice.empty(), example.notice.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, QtPlatformTable,
    ::testing::Values(
        PlatformCase{"Headless", DesktopKind::headless, {}, "offscreen", "offscreen", DesktopKind::headless, ""},
        PlatformCase{"XSessionOpens", DesktopKind::x11, {.xDisplaySet = true}, "xcb;offscreen", "xcb",
                     DesktopKind::x11, ""},
        PlatformCase{"UnreachableXDisplay", DesktopKind::simulated, {.xDisplaySet = true}, "xcb;offscreen",
                     "offscreen", DesktopKind::headless,
                     "No display can be opened (could not connect to display :9): running the headless "
                     "demonstration"},
        // The simulated desktop stood in for the Wayland session: that, and not the missing plugin, is what to say.
        PlatformCase{"WaylandDisplayWithoutItsPlugin", DesktopKind::simulated, {.waylandDisplaySet = true},
                     "wayland;offscreen", "offscreen", DesktopKind::headless,
                     "Wayland sessions are not supported (they give no program the keys typed in others), and no "
                     "display can be opened: running the headless demonstration"},
        PlatformCase{"WaylandSessionWithAnUnreachableXDisplay", DesktopKind::simulated,
                     {.xDisplaySet = true, .waylandDisplaySet = true, .waylandSession = true},
                     "wayland;xcb;offscreen", "offscreen", DesktopKind::headless,
                     "Wayland sessions are not supported"},
        PlatformCase{"SimulatedAskedOnAWaylandDisplayWithoutItsPlugin", DesktopKind::simulated,
                     {.simulatedAsked = true, .waylandDisplaySet = true}, "wayland;offscreen", "offscreen",
                     DesktopKind::headless, "No display can be opened (could not connect to display :9)"},
        PlatformCase{"WaylandFirstThenX", DesktopKind::simulated,
                     {.xDisplaySet = true, .waylandDisplaySet = true}, "wayland;xcb;offscreen", "xcb",
                     DesktopKind::simulated, ""},
        PlatformCase{"TheUsersPlatformIsTriedFirst", DesktopKind::simulated,
                     {.xDisplaySet = true, .qtPlatform = "vnc:size=800x600"}, "vnc:size=800x600;offscreen",
                     "offscreen", DesktopKind::headless, "No display can be opened"},
        PlatformCase{"OffscreenAskedForIsNoFallBack", DesktopKind::simulated, {.qtPlatform = "xcb;offscreen"},
                     "xcb;offscreen", "offscreen", DesktopKind::simulated, ""}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
