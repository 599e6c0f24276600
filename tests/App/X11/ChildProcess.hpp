#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orv::test {

// A program a test starts, with its standard output read line by line. Stopped when the object goes.
class ChildProcess {
public:
    // The program is looked up on PATH unless its name holds a slash. The environment is this process's with
    // `set` applied: a value replaces the variable, none removes it.
    // None, with the reason in `whyNot`, when the program cannot be started.
    static std::optional<ChildProcess> start(const std::vector<std::string>& arguments,
                                             const std::map<std::string, std::optional<std::string>>& set,
                                             std::string& whyNot);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess();

    // The next line the program writes, without its newline; none when it closes its output or the
    // deadline passes first.
    std::optional<std::string> readLine(std::chrono::steady_clock::time_point deadline);

private:
    ChildProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

    pid_t pid_;
    int output_;
    std::string pending_;
};

}  // namespace orv::test
