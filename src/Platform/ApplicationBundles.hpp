#pragma once

#include "Platform/ProcessLauncher.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The applications the desktop knows, by bundle identifier, and their launching. Main thread only.
class ApplicationBundles {
public:
    // Called later, on the main queue: the error's description when it failed, else the process it opened.
    using OpenCompletion = std::function<void(const std::optional<std::string>& error, std::optional<ProcessId>)>;

    virtual ~ApplicationBundles() = default;

    virtual std::optional<std::filesystem::path> applicationPath(std::string_view bundleIdentifier) const = 0;
    // Starts the application at the path, or brings the running one forward, activating it.
    virtual void openApplication(const std::filesystem::path& application, OpenCompletion completion) = 0;
};

}  // namespace orv
