#include "App/Launch/LaunchAgent.hpp"

#include "App/Launch/DesktopEntry.hpp"
#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <system_error>

namespace orv {
namespace {

constexpr std::string_view kExecutableName = "orvelandis";

Log launchLog() {
    return Log(std::string(kBundleIdentifier), "launch-at-login");
}

LaunchAgent::Outcome writeEntry(const std::filesystem::path& folder, const std::filesystem::path& executable,
                                const Log& log) {
    const std::filesystem::path file = LaunchAgent::entryFile(folder);
    const std::optional<std::string> text = LaunchAgent::entryText(executable);
    if (!text) {
        log.error("launch at login agent write failed: {}", logPublic("the program's path cannot be written in it"));
        return LaunchAgent::Outcome::failed;
    }
    std::error_code error = ensurePrivateDirectory(folder);
    // An unreadable entry reads as different and is replaced.
    std::error_code readError;
    const bool unchanged = !error && readWholeFile(file, readError) == *text;
    if (!error && !unchanged) {
        error = replaceFileAtomically(file, *text);
    }
    if (error) {
        log.error("launch at login agent write failed: {}", logPublic(error.message()));
        return LaunchAgent::Outcome::failed;
    }
    log.notice("launch at login agent ready: {}", logPublic(file.string()));
    return unchanged ? LaunchAgent::Outcome::unchanged : LaunchAgent::Outcome::written;
}

LaunchAgent::Outcome removeEntry(const std::filesystem::path& folder, const Log& log) {
    const std::filesystem::path file = LaunchAgent::entryFile(folder);
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        log.error("launch at login agent removal failed: {}", logPublic(error.message()));
        return LaunchAgent::Outcome::failed;
    }
    log.notice("launch at login agent removed: {}", logPublic(file.string()));
    return LaunchAgent::Outcome::removed;
}

}  // namespace

std::optional<std::filesystem::path> LaunchAgent::autostartFolder() {
    // The defaults live in the program's folder of the same config home.
    const auto defaults = userDefaultsDirectory();
    if (!defaults) {
        return std::nullopt;
    }
    return defaults->parent_path() / "autostart";
}

std::filesystem::path LaunchAgent::entryFile(const std::filesystem::path& autostartFolder) {
    return autostartFolder / (std::string(kBundleIdentifier) + ".desktop");
}

bool LaunchAgent::isInstalledExecutable(const std::filesystem::path& executable, const std::filesystem::path& home) {
    const std::filesystem::path path = executable.lexically_normal();
    if (path.filename() != kExecutableName) {
        return false;
    }
    const std::filesystem::path folder = path.parent_path();
    return folder == "/usr/bin" || folder == "/usr/local/bin" || folder == (home / ".local/bin").lexically_normal();
}

std::optional<std::string> LaunchAgent::entryText(const std::filesystem::path& executable) {
    return DesktopEntry::text(executable, kAtLoginArgument,
                              "Terminal=false\n"
                              "Hidden=false\n"
                              "X-GNOME-Autostart-enabled=true\n");
}

LaunchAgent::Outcome LaunchAgent::refresh(const Request& request) {
    const Log log = launchLog();
    if (!isInstalledExecutable(request.executable, request.home)) {
        log.notice("launch at login skipped for a copy that is not installed");
        return Outcome::skipped;
    }
    if (!request.autostartFolder) {
        log.error("launch at login agent write failed: {}", logPublic("no config folder"));
        return Outcome::failed;
    }
    if (!request.enabled) {
        return removeEntry(*request.autostartFolder, log);
    }
    return writeEntry(*request.autostartFolder, request.executable, log);
}

}  // namespace orv
