#include "HungCaseReport.hpp"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

extern char** environ;

namespace orv::test {
namespace {

using Clock = std::chrono::steady_clock;

// The case that runs now and since when; none between cases.
class RunningCase {
public:
    struct Started {
        std::string name;
        Clock::time_point at;
    };

    // The name of a case that has run for longer than the limit, if one has, with the case held from ending
    // until the lock goes: a case that ends during its report would leave the report contradicting the log.
    std::optional<std::string> overrunning(std::chrono::seconds limit, std::unique_lock<std::mutex>& lock) const {
        lock = std::unique_lock(mutex_);
        if (running_ && Clock::now() - running_->at > limit) {
            return running_->name;
        }
        lock.unlock();
        return std::nullopt;
    }

    void set(std::optional<Started> started) {
        std::lock_guard lock(mutex_);
        running_ = std::move(started);
    }

private:
    mutable std::mutex mutex_;
    std::optional<Started> running_;
};

class CaseListener final : public testing::EmptyTestEventListener {
public:
    explicit CaseListener(RunningCase& running) : running_(running) {}

private:
    void OnTestStart(const testing::TestInfo& test) override {
        running_.set(RunningCase::Started{std::string(test.test_suite_name()) + "." + test.name(), Clock::now()});
    }

    void OnTestEnd(const testing::TestInfo&) override { running_.set(std::nullopt); }

    RunningCase& running_;
};

std::string firstLineOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

// What the kernel tells of each thread, which needs nothing installed: its name, the kernel function it sleeps
// in and the system call it made.
void printThreadStates() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::fprintf(stderr, "  thread %s \"%s\": waits in %s, system call %s\n", task.path().filename().c_str(),
                     firstLineOf(task.path() / "comm").c_str(), firstLineOf(task.path() / "wchan").c_str(),
                     firstLineOf(task.path() / "syscall").c_str());
    }
}

// The processes the program started and still has: the servers and applications a case may wait on.
void printChildProcesses() {
    const std::string parent = std::to_string(getpid());
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        // "pid (name) state parent ...": the name may hold spaces and parentheses, so fields count from its end.
        const std::string stat = firstLineOf(process.path() / "stat");
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || stat.size() < nameEnd + 4) {
            continue;
        }
        const std::string rest = stat.substr(nameEnd + 4);
        if (rest.substr(0, rest.find(' ')) == parent) {
            std::fprintf(stderr, "  child %s, state %c: waits in %s\n", firstLineOf(process.path() / "cmdline").c_str(),
                         stat[nameEnd + 2], firstLineOf(process.path() / "wchan").c_str());
        }
    }
}

// Each thread's stack, as a debugger attached to the program reads it, where one is installed.
void printThreadStacks() {
    // Where only a parent may trace its children, the debugger, a child, is let trace this program.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string process = std::to_string(getpid());
    const char* arguments[] = {"gdb", "--batch", "--nx", "-p", process.c_str(), "-ex", "thread apply all bt", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t debugger = 0;
    if (posix_spawnp(&debugger, "gdb", &actions, nullptr, const_cast<char* const*>(arguments), environ) == 0) {
        int status = 0;
        waitpid(debugger, &status, 0);
    } else {
        std::fputs("  (no gdb to read the threads' stacks)\n", stderr);
    }
    posix_spawn_file_actions_destroy(&actions);
}

[[noreturn]] void watch(const RunningCase& running, std::chrono::seconds limit) {
    while (true) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::unique_lock<std::mutex> heldFromEnding;
        if (const std::optional<std::string> hung = running.overrunning(limit, heldFromEnding)) {
            std::fflush(stdout);
            std::fprintf(stderr, "\n[ HUNG     ] %s has run for over %lld s; its threads:\n", hung->c_str(),
                         static_cast<long long>(limit.count()));
            printThreadStates();
            printChildProcesses();
            printThreadStacks();
            std::fflush(stderr);
            std::abort();
        }
    }
}

}  // namespace

void reportHungCases() {
    const char* setting = std::getenv("ORV_TEST_HANG_SECONDS");
    const long seconds = setting != nullptr ? std::strtol(setting, nullptr, 10) : 0;
    if (seconds <= 0) {
        return;
    }
    // The watch outlives gtest's listeners, which are deleted at exit, so what it reads is never freed.
    static RunningCase* const running = new RunningCase;
    testing::UnitTest::GetInstance()->listeners().Append(new CaseListener(*running));
    std::thread(watch, std::cref(*running), std::chrono::seconds(seconds)).detach();
}

}  // namespace orv::test
