#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orv::test {

// A program a test starts, with its standard output (or its standard error) read line by line. Stopped when
// the object goes, unless it has ended by then.
class ChildProcess {
public:
    enum class Stream { output, errors };

    // The program is looked up on PATH unless its name holds a slash. The environment is this process's with
    // `set` applied: a value replaces the variable, none removes it. The stream not read is this process's.
    // None, with the reason in `whyNot`, when the program cannot be started.
    static std::optional<ChildProcess> start(const std::vector<std::string>& arguments,
                                             const std::map<std::string, std::optional<std::string>>& set,
                                             std::string& whyNot, Stream read = Stream::output);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess();

    // The next line the program writes, without its newline; none when it closes its output or the
    // deadline passes first.
    std::optional<std::string> readLine(std::chrono::steady_clock::time_point deadline);
    // The status the program exited with once it has ended; none when it is still running at the deadline or
    // was ended by a signal.
    std::optional<int> exitStatus(std::chrono::steady_clock::time_point deadline);
    // Ends the program at once, as a crash would: it runs nothing more.
    void kill();

private:
    ChildProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

    pid_t pid_;
    int output_;
    std::string pending_;
};

}  // namespace orv::test
