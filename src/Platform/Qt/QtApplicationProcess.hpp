#pragma once

#include "Platform/ApplicationProcess.hpp"

namespace orv {

// This program's own process, as the Qt application knows it. The program is a plain executable here: its
// folder stands in for the bundle.
class QtApplicationProcess final : public ApplicationProcess {
public:
    std::optional<std::string> bundleIdentifier() const override;
    std::filesystem::path bundlePath() const override;
    std::filesystem::path executablePath() const override;
    std::vector<std::string> launchArguments() const override;
    ProcessId processIdentifier() const override;
    void terminate() override;
};

}  // namespace orv
