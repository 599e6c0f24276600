#include "Platform/Linux/PosixProcessLauncher.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {

namespace {

// Built before forking: after fork only async-signal-safe calls may run in the child.
struct Argv {
    Argv(const std::filesystem::path& executable, const std::vector<std::string>& arguments)
        : program(executable.string()) {
        pointers.push_back(program.data());
        for (const std::string& argument : arguments) {
            copies.push_back(argument);
        }
        for (std::string& copy : copies) {
            pointers.push_back(copy.data());
        }
        pointers.push_back(nullptr);
    }

    std::string program;
    std::vector<std::string> copies;
    std::vector<char*> pointers;
};

// The child's exit code when exec failed, as shells use it.
constexpr int kCannotExecute = 127;

std::optional<int> waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return std::nullopt;
}

bool processExists(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

std::optional<int> PosixProcessLauncher::run(const std::filesystem::path& executable,
                                             const std::vector<std::string>& arguments) {
    Argv argv(executable, arguments);
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        execv(argv.program.c_str(), argv.pointers.data());
        _exit(kCannotExecute);
    }
    const std::optional<int> status = waitFor(child);
    if (status == kCannotExecute && access(argv.program.c_str(), X_OK) != 0) {
        return std::nullopt;
    }
    return status;
}

bool PosixProcessLauncher::launchAfterExit(ProcessId awaited, const std::filesystem::path& executable,
                                           const std::vector<std::string>& arguments) {
    Argv argv(executable, arguments);
    // The intermediate child exits at once, so the helper belongs to no one and outlives the caller.
    const pid_t intermediate = fork();
    if (intermediate < 0) {
        return false;
    }
    if (intermediate == 0) {
        if (fork() != 0) {
            _exit(0);
        }
        setsid();
        const timespec pause{0, kPollMilliseconds * 1'000'000L};
        while (processExists(awaited)) {
            nanosleep(&pause, nullptr);
        }
        execv(argv.program.c_str(), argv.pointers.data());
        _exit(kCannotExecute);
    }
    return waitFor(intermediate) == 0;
}

}  // namespace orv
