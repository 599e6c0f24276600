#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace orv::test {
namespace {

// Set in the run of this program that plays the hung case: where its processes write their ids.
constexpr const char* kProcessesFile = "ORV_HUNG_CASE_PROCESSES_FILE";

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// With what it prints dropped, when `quiet`.
pid_t spawn(std::vector<std::string> arguments, char* const* environment, bool quiet = false) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr, pointersTo(arguments).data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

// Ended, or ended and not yet reaped by a parent that is gone.
bool hasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return true;
    }
    const char state = line.at(line.rfind(')') + 2);
    return state == 'Z' || state == 'X';
}

// The hung case: a shell started, which starts a process of its own, as a bus starts the accessibility services;
// then a wait with no end.
[[noreturn]] void hang(const char* processesFile) {
    spawn({"/bin/sh", "-c", R"(sleep 300 & echo $$ $! > "$0"; wait)", processesFile}, environ);
    while (true) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

// A case past its time is reported and its program aborted: the processes it started, and theirs, end with it
// rather than live on, as an X server, a bus and a window manager would, holding their displays and sockets.
TEST(HungCaseReport, TheProcessesAHungCaseStartedEndWithIt) {
    if (const char* processesFile = std::getenv(kProcessesFile)) {
        hang(processesFile);
    }
    const std::filesystem::path processesFile =
        std::filesystem::temp_directory_path() / ("orvelandis-hung-case-" + std::to_string(getpid()));
    std::vector<std::string> environment = {"ORV_TEST_HANG_SECONDS=1",
                                            std::string(kProcessesFile) + "=" + processesFile.string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("ORV_TEST_HANG_SECONDS=")) {
            environment.emplace_back(*entry);
        }
    }
    const testing::TestInfo& thisCase = *testing::UnitTest::GetInstance()->current_test_info();
    const pid_t hungCase =
        spawn({"/proc/self/exe", std::string("--gtest_filter=") + thisCase.test_suite_name() + "." + thisCase.name()},
              pointersTo(environment).data(), true);
    ASSERT_GT(hungCase, 0);

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(hungCase, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(hungCase, SIGKILL);
            waitpid(hungCase, &status, 0);
            FAIL() << "the hung case was not ended";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    pid_t shell = 0;
    pid_t shellsOwn = 0;
    std::ifstream(processesFile) >> shell >> shellsOwn;
    std::filesystem::remove(processesFile);
    ASSERT_GT(shell, 0);
    ASSERT_GT(shellsOwn, 0);
    EXPECT_TRUE(hasEnded(shell));
    EXPECT_TRUE(hasEnded(shellsOwn));
    // Whatever the outcome, nothing of the run stays.
    kill(shell, SIGKILL);
    kill(shellsOwn, SIGKILL);
}

}  // namespace
}  // namespace orv::test
