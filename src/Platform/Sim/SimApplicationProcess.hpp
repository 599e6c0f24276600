#pragma once

#include "Platform/ApplicationProcess.hpp"
#include "Support/AppIdentity.hpp"

#include <utility>

namespace orv {

// The simulated program's own process: an installed bundle with the program's identifier, until a test
// sets otherwise. Termination requests are counted; the process never actually ends.
class SimApplicationProcess final : public ApplicationProcess {
public:
    void setBundleIdentifier(std::optional<std::string> identifier) { bundleIdentifier_ = std::move(identifier); }
    void setBundlePath(std::filesystem::path path) { bundlePath_ = std::move(path); }
    void setExecutablePath(std::filesystem::path path) { executablePath_ = std::move(path); }
    void setProcessIdentifier(ProcessId identifier) { processIdentifier_ = identifier; }
    void setLaunchArguments(std::vector<std::string> arguments) { launchArguments_ = std::move(arguments); }
    int terminateRequests() const { return terminateRequests_; }

    std::optional<std::string> bundleIdentifier() const override { return bundleIdentifier_; }
    std::filesystem::path bundlePath() const override { return bundlePath_; }
    std::filesystem::path executablePath() const override { return executablePath_; }
    std::vector<std::string> launchArguments() const override { return launchArguments_; }
    ProcessId processIdentifier() const override { return processIdentifier_; }
    void terminate() override { ++terminateRequests_; }

private:
    std::optional<std::string> bundleIdentifier_ = std::string(kBundleIdentifier);
    std::filesystem::path bundlePath_ = "/Applications/Orvelandis.app";
    std::filesystem::path executablePath_ = "/Applications/Orvelandis.app/Contents/MacOS/Orvelandis";
    std::vector<std::string> launchArguments_;
    ProcessId processIdentifier_ = 4242;
    int terminateRequests_ = 0;
};

}  // namespace orv
