#pragma once

#include "Platform/ProcessLauncher.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// This program's own running process and the bundle it was started from.
class ApplicationProcess {
public:
    virtual ~ApplicationProcess() = default;

    // The bundle's identifier, when it declares one.
    virtual std::optional<std::string> bundleIdentifier() const = 0;
    virtual std::filesystem::path bundlePath() const = 0;
    virtual std::filesystem::path executablePath() const = 0;
    // What it was started with after its own name, so that a new instance starts the same way.
    virtual std::vector<std::string> launchArguments() const = 0;
    virtual ProcessId processIdentifier() const = 0;

    // Asks the application to quit; it ends after the current turn of the main loop.
    virtual void terminate() = 0;
};

}  // namespace orv
