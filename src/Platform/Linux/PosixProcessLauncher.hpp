#pragma once

#include "Platform/ProcessLauncher.hpp"

namespace orv {

// Starts programs with fork and exec: the arguments are the program's argv, never a shell's command line.
class PosixProcessLauncher final : public ProcessLauncher {
public:
    // How often the helper of launchAfterExit looks whether the awaited process is gone.
    static constexpr int kPollMilliseconds = 50;

    std::optional<int> run(const std::filesystem::path& executable, const std::vector<std::string>& arguments) override;
    bool launchAfterExit(ProcessId awaited, const std::filesystem::path& executable,
                         const std::vector<std::string>& arguments) override;
};

}  // namespace orv
