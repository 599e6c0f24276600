#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Starts the program, looked up on PATH, with these arguments as its argv and no shell, in a session of its own, so
// that the terminal's Ctrl+C does not end it, and with the program's own standard output and error. It may run as
// long as what it opened, and outlives the program: nothing waits for it and nothing ends it. `ended` runs on a later
// turn of the event loop with its exit status, or with none when it could not be started or a signal ended it; never
// once the event loop has stopped. Main thread only, under a Qt application.
void startWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::function<void(std::optional<int> exitStatus)> ended);

}  // namespace orv
