// Programs started for real: how each ended comes back on a later turn of the event loop.

#include "Platform/Qt/CoreApplication.hpp"
#include "Platform/Qt/WatchedProgram.hpp"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

struct EndCase {
    const char* name;
    std::string program;
    std::vector<std::string> arguments;
    std::optional<int> exitStatus;
};

// A failure must reach the caller: the desktop's opener that found no application for a folder exits with a status
// of its own, and the user is then told where the file is.
TEST(WatchedProgram, TellsTheExitStatusOrThatTheProgramCouldNotStart) {
    test::ensureCoreApplication();
    const EndCase cases[] = {
        {"a success", "true", {}, 0},
        {"a failure", "false", {}, 1},
        // Each argument is one argv element, spaces and all.
        {"arguments passed whole", "test", {"a b", "=", "a b"}, 0},
        {"arguments compared whole", "test", {"a b", "=", "a"}, 1},
        {"no such program", "orvelandis-test-no-such-program", {}, std::nullopt},
    };
    for (const EndCase& example : cases) {
        SCOPED_TRACE(example.name);
        bool told = false;
        std::optional<int> exitStatus = -1;
        startWatchedProgram(example.program, example.arguments, [&](std::optional<int> status) {
            told = true;
            exitStatus = status;
        });
        EXPECT_FALSE(told) << "told before the start returned";
        QElapsedTimer timer;
        timer.start();
        while (!told && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_TRUE(told);
        EXPECT_EQ(exitStatus, example.exitStatus);
    }
}

}  // namespace
}  // namespace orv
