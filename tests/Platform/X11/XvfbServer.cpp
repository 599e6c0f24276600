#include "Platform/X11/XvfbServer.hpp"

#include <array>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace orv::test {
namespace {

std::optional<pid_t> spawn(std::vector<std::string> arguments, const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return pid;
}

bool runToSuccess(std::vector<std::string> arguments) {
    const auto pid = spawn(std::move(arguments), nullptr);
    int status = 0;
    return pid && waitpid(*pid, &status, 0) == *pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

std::optional<XvfbServer> XvfbServer::start(std::string& whyNot) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        whyNot = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    // -displayfd: the server picks a free display and writes its number on that descriptor once it listens.
    const auto pid = spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-noreset", "-nolisten", "tcp",
                            "-screen", "0", "1280x800x24"},
                           &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (!pid) {
        close(pipeEnds[0]);
        whyNot = "Xvfb is not installed";
        return std::nullopt;
    }
    std::string number;
    char character = 0;
    while (read(pipeEnds[0], &character, 1) == 1 && character != '\n') {
        number += character;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        stop(*pid);
        whyNot = "Xvfb did not start";
        return std::nullopt;
    }
    XvfbServer server(*pid, ":" + number);
    if (!server.setLayouts(kUsersLayouts)) {
        whyNot = "setxkbmap could not set the US and Russian layouts";
        return std::nullopt;
    }
    return server;
}

bool XvfbServer::setLayouts(const std::string& layouts) const {
    return runToSuccess({"setxkbmap", "-display", displayName_, "-layout", layouts});
}

bool XvfbServer::setLayouts(const std::string& layouts, int device) const {
    return runToSuccess(
        {"setxkbmap", "-display", displayName_, "-device", std::to_string(device), "-layout", layouts});
}

bool XvfbServer::loadKeymap(const std::string& file) const {
    return runToSuccess({"xkbcomp", "-w0", file, displayName_});
}

XvfbServer::XvfbServer(XvfbServer&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)), displayName_(std::move(other.displayName_)) {}

XvfbServer::~XvfbServer() {
    if (pid_ > 0) {
        stop(pid_);
    }
}

}  // namespace orv::test
