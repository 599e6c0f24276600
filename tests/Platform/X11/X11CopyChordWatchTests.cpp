#include "Platform/X11/X11CopyChordWatch.hpp"
#include "Platform/X11/X11ProgramSide.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include <cstdint>
#include <vector>

namespace orv {
namespace {

constexpr std::uint16_t kControl = 55;  // X's Control, the program's Command
constexpr std::uint16_t kShift = 56;
constexpr std::uint16_t kSuper = 59;
constexpr std::uint16_t kC = 8;
constexpr std::uint16_t kX = 7;
constexpr std::uint16_t kV = 9;
constexpr std::uint16_t kInsert = 114;
constexpr std::uint16_t kDelete = 117;

// The user's copy and cut chords are told of once each, by the keys' places; other keys, and the same chord
// posted by the program, are not.
TEST(X11CopyChordWatch, TellsOfTheUsersCopyAndCutChords) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        std::vector<std::uint16_t> held;
        std::uint16_t key;
        int told;
        bool keyPostedByTheProgram = false;
    };
    const Case cases[] = {
        {"Control+C", {kControl}, kC, 1},
        {"Control+X", {kControl}, kX, 1},
        {"Control+Insert", {kControl}, kInsert, 1},
        {"Shift+Delete", {kShift}, kDelete, 1},
        {"Control+Shift+C, as terminals copy", {kControl, kShift}, kC, 1},
        {"C alone", {}, kC, 0},
        {"Control+V", {kControl}, kV, 0},
        {"Super+C", {kSuper}, kC, 0},
        {"Delete alone", {}, kDelete, 0},
        {"C posted by the program while the user holds Control", {kControl}, kC, 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        test::X11ProgramSide program(xvfb->displayName());
        test::X11TestClient user(xvfb->displayName());
        // The keyboard a person types on.
        user.useTheServersKeyboard();
        int told = 0;
        X11CopyChordWatch watch(*program.inputs, *program.keyCodes, [&told] { ++told; });
        program.dispatch();
        for (const std::uint16_t modifier : each.held) {
            user.fakeKey(program.x(modifier), true);
        }
        user.sync();
        program.dispatch();
        if (each.keyPostedByTheProgram) {
            for (const bool press : {true, false}) {
                program.inputs->expectOwnEvent();
                XTestFakeKeyEvent(program.connection->display(), program.x(each.key), press ? True : False,
                                  CurrentTime);
            }
            program.dispatch();
        } else {
            user.fakeKey(program.x(each.key), true);
            user.fakeKey(program.x(each.key), false);
        }
        for (const std::uint16_t modifier : each.held) {
            user.fakeKey(program.x(modifier), false);
        }
        user.sync();
        program.dispatch();
        EXPECT_EQ(told, each.told);
    }
}

}  // namespace
}  // namespace orv
