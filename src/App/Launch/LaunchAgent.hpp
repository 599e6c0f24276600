#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Starting the program at login: a desktop entry in the user's autostart folder, which the desktop session
// reads when it starts. It carries the program's name, its executable with the at-login argument and the
// flags that keep it enabled.
struct LaunchAgent {
    enum class Outcome { written, unchanged, removed, skipped, failed };

    // What the entry starts the program with, so that a copy started at login while another already runs
    // leaves that one as it is.
    static constexpr std::string_view kAtLoginArgument = "--at-login";

    struct Request {
        std::filesystem::path executable;
        std::filesystem::path home;
        // Where entries are read at login; nothing when no folder can be worked out.
        std::optional<std::filesystem::path> autostartFolder{};
        // The user wants the program started at login.
        bool enabled = true;
    };

    // "$XDG_CONFIG_HOME/autostart", or "~/.config/autostart" when XDG_CONFIG_HOME is unset, empty or relative.
    static std::optional<std::filesystem::path> autostartFolder();
    static std::filesystem::path entryFile(const std::filesystem::path& autostartFolder);

    // Only an installed copy starts at login: "/usr/bin/orvelandis", "/usr/local/bin/orvelandis" or the
    // user's "~/.local/bin/orvelandis". A copy in a build folder or anywhere else never does.
    static bool isInstalledExecutable(const std::filesystem::path& executable, const std::filesystem::path& home);

    // The entry's text; nothing for an executable path that an entry cannot hold (see DesktopEntry::text).
    static std::optional<std::string> entryText(const std::filesystem::path& executable);

    // Brings the entry in line with the request: written (folder 0700, file 0600, atomically) only when its
    // bytes would change, removed when the user does not want it. A copy that is not installed leaves the
    // entry alone. Logs what it did.
    static Outcome refresh(const Request& request);
};

}  // namespace orv
