#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

using ProcessId = int;

// Starts other programs. The arguments go to the program as its argv, one element each; nothing is ever
// passed through a shell or joined into a command line. Main thread only.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program and blocks until it exits. Its termination status, or nothing when it could
    // not be started.
    virtual std::optional<int> run(const std::filesystem::path& executable,
                                   const std::vector<std::string>& arguments) = 0;

    // Starts a detached helper that waits until the process `awaited` has exited and then starts the
    // program, which outlives the caller. False when the helper could not be started.
    virtual bool launchAfterExit(ProcessId awaited, const std::filesystem::path& executable,
                                 const std::vector<std::string>& arguments) = 0;
};

}  // namespace orv
