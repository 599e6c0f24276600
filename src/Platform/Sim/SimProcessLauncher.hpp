#pragma once

#include "Platform/ProcessLauncher.hpp"

#include <map>

namespace orv {

// Records every process the program would start and runs none of them. Each executable answers as
// scripted: it exits with a given status, or cannot be started; one never scripted exits with 0.
class SimProcessLauncher final : public ProcessLauncher {
public:
    struct Launch {
        std::filesystem::path executable;
        std::vector<std::string> arguments;
        // For a launch that waits for a process to exit first: that process.
        std::optional<ProcessId> awaited;
        bool started = false;

        bool operator==(const Launch&) const = default;
    };

    // Nothing as the status means the executable cannot be started.
    void setOutcome(const std::filesystem::path& executable, std::optional<int> exitStatus);

    // Every attempt, also those that could not start, in order.
    const std::vector<Launch>& launches() const { return launches_; }

    std::optional<int> run(const std::filesystem::path& executable, const std::vector<std::string>& arguments) override;
    bool launchAfterExit(ProcessId awaited, const std::filesystem::path& executable,
                         const std::vector<std::string>& arguments) override;

private:
    std::optional<int> outcomeOf(const std::filesystem::path& executable) const;

    std::map<std::filesystem::path, std::optional<int>> outcomes_;
    std::vector<Launch> launches_;
};

}  // namespace orv
