#include "Platform/Sim/SimProcessLauncher.hpp"

namespace orv {

void SimProcessLauncher::setOutcome(const std::filesystem::path& executable, std::optional<int> exitStatus) {
    outcomes_[executable] = exitStatus;
}

std::optional<int> SimProcessLauncher::outcomeOf(const std::filesystem::path& executable) const {
    const auto found = outcomes_.find(executable);
    return found == outcomes_.end() ? std::optional<int>(0) : found->second;
}

std::optional<int> SimProcessLauncher::run(const std::filesystem::path& executable,
                                           const std::vector<std::string>& arguments) {
    const std::optional<int> status = outcomeOf(executable);
    launches_.push_back(Launch{executable, arguments, std::nullopt, status.has_value()});
    return status;
}

bool SimProcessLauncher::launchAfterExit(ProcessId awaited, const std::filesystem::path& executable,
                                         const std::vector<std::string>& arguments) {
    const bool started = outcomeOf(executable).has_value();
    launches_.push_back(Launch{executable, arguments, awaited, started});
    return started;
}

}  // namespace orv
