#include "HungCaseReport.hpp"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// A process as the kernel lists it under /proc.
struct ListedProcess {
    pid_t pid = 0;
    pid_t parent = 0;
    char state = '?';
};

// What /proc/<pid>/stat says, "pid (name) state parent ...": the name may hold spaces and parentheses, so the fields
// count from its end. None for a process that is gone.
std::optional<ListedProcess> listedProcess(const std::filesystem::path& folder) {
    const std::string stat = firstLineOf(folder / "stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || stat.size() < nameEnd + 5) {
        return std::nullopt;
    }
    return ListedProcess{static_cast<pid_t>(std::strtol(stat.c_str(), nullptr, 10)),
                         static_cast<pid_t>(std::strtol(stat.c_str() + nameEnd + 4, nullptr, 10)), stat[nameEnd + 2]};
}

std::vector<ListedProcess> listedProcesses() {
    std::vector<ListedProcess> processes;
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator("/proc", error)) {
        if (const std::optional<ListedProcess> process = listedProcess(folder.path())) {
            processes.push_back(*process);
        }
    }
    return processes;
}

// The processes the program started and still has: the servers and applications a case may wait on.
void printChildProcesses() {
    for (const ListedProcess& process : listedProcesses()) {
        if (process.parent == getpid()) {
            const std::filesystem::path folder = "/proc/" + std::to_string(process.pid);
            std::fprintf(stderr, "  child %s, state %c: waits in %s\n", firstLineOf(folder / "cmdline").c_str(),
                         process.state, firstLineOf(folder / "wchan").c_str());
        }
    }
}

// The processes the program started and those they started in turn, as the kernel lists them now.
std::vector<pid_t> startedProcesses() {
    const std::vector<ListedProcess> processes = listedProcesses();
    std::vector<pid_t> started{getpid()};
    // Each pass takes in the children of those found so far; a process listed twice is taken once.
    for (std::size_t found = 0; found != started.size();) {
        found = started.size();
        for (const ListedProcess& process : processes) {
            if (std::ranges::find(started, process.parent) != started.end() &&
                std::ranges::find(started, process.pid) == started.end()) {
                started.push_back(process.pid);
            }
        }
    }
    started.erase(started.begin());
    return started;
}

// Ended, or ended and not yet reaped by a parent that is gone.
bool hasEnded(pid_t pid) {
    const std::optional<ListedProcess> process = listedProcess("/proc/" + std::to_string(pid));
    return !process || process->state == 'Z' || process->state == 'X';
}

// A hung case's X server, bus and window manager would outlive the program, holding their displays and sockets:
// asked to end as at the end of a case, then, a few seconds on, made to.
void endStartedProcesses() {
    const std::vector<pid_t> started = startedProcesses();
    for (const pid_t pid : started) {
        kill(pid, SIGTERM);
    }
    const auto reapAndCheck = [&started] {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        return std::ranges::all_of(started, hasEnded);
    };
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (!reapAndCheck() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const pid_t pid : started) {
        if (!hasEnded(pid)) {
            std::fprintf(stderr, "  process %d did not end when asked; killed\n", static_cast<int>(pid));
            kill(pid, SIGKILL);
        }
    }
    reapAndCheck();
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
            endStartedProcesses();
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
