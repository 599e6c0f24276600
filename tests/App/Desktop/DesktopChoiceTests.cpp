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
        ChoiceCase{"NoDisplayRunsTheDemonstration", {}, true, DesktopKind::headless, "", false},
        ChoiceCase{
            "NoDisplayEvenWhenSimulatedIsAsked", {.simulatedAsked = true}, true, DesktopKind::headless, "", false},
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
                   {.qtPlatformSet = true},
                   true,
                   DesktopKind::simulated,
                   "",
                   false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
