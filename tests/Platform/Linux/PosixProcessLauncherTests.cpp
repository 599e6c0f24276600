#include "Platform/Linux/PosixProcessLauncher.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

namespace fs = std::filesystem;

// The arguments reach the program one by one, as they are; nothing is read by a shell.
TEST(PosixProcessLauncher, RunsTheProgramWithItsArgumentsAsTheyAre) {
    PosixProcessLauncher launcher;
    const fs::path folder = fs::temp_directory_path() / ("orv-launcher-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string injected = "$(touch " + (folder / "ran").string() + ")";
    const struct {
        const char* name;
        fs::path program;
        std::vector<std::string> arguments;
        std::optional<int> status;
    } cases[] = {
        {"equal words", "/usr/bin/test", {"a b", "=", "a b"}, 0},
        {"different words", "/usr/bin/test", {"a", "=", "b"}, 1},
        {"shell text stays text", "/usr/bin/test", {injected, "=", injected}, 0},
        {"no such program", folder / "missing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launcher.run(c.program, c.arguments), c.status) << c.name;
    }
    EXPECT_FALSE(fs::exists(folder / "ran"));
    fs::remove_all(folder);
}

// The program starts only once the awaited process has gone.
TEST(PosixProcessLauncher, LaunchesAfterTheAwaitedProcessExits) {
    PosixProcessLauncher launcher;
    const fs::path marker = fs::temp_directory_path() / ("orv-relaunched-" + std::to_string(getpid()));
    fs::remove(marker);
    const pid_t awaited = fork();
    ASSERT_GE(awaited, 0);
    if (awaited == 0) {
        usleep(300'000);
        _exit(0);
    }
    ASSERT_TRUE(launcher.launchAfterExit(awaited, "/usr/bin/touch", {marker.string()}));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(marker));

    int status = 0;
    waitpid(awaited, &status, 0);
    for (int step = 0; step < 40 && !fs::exists(marker); ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
}

}  // namespace
}  // namespace orv
