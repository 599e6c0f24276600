#include "Settings/BuiltInAppRules.hpp"

#include <algorithm>
#include <iterator>
#include <span>

namespace orv {

// Each table names an application by its bundle identifier on macOS and, on an X session, by its window's
// WM_CLASS class, the identifier the front application has there. Both are compared exactly, letter case
// included, so a class stands here as the application sets it.

namespace {

// The applications of macOS by their bundle identifiers.
constexpr std::string_view kMacBlacklist[] = {
    // Terminals
    "com.apple.Terminal",
    "com.googlecode.iterm2",
    "dev.warp.Warp-Stable",
    "dev.warp.Warp",
    "com.mitchellh.ghostty",
    "co.zeit.hyperterm",
    // Password managers
    "com.1password.1password",
    "com.1password.1password7",
    "com.bitwarden.desktop",
    "com.agilebits.onepassword7",
    // Launchers
    "com.apple.Spotlight",
    "com.runningwithcrayons.Alfred",
    "com.runningwithcrayons.Alfred-3",
    "com.raycast.macos",
};

// The applications of an X session by their windows' classes.
constexpr std::string_view kX11Blacklist[] = {
    // Terminals
    "XTerm",
    "UXTerm",
    "URxvt",
    "Gnome-terminal",
    "konsole",
    "Xfce4-terminal",
    "Alacritty",
    "kitty",
    "Tilix",
    "Terminator",
    "st-256color",
    // Password managers and passphrase prompts
    "KeePassXC",
    // pinentry's GTK and Qt prompts, under their own names and as the generic "pinentry" that gpg-agent runs
    "Pinentry-gtk-2",
    "pinentry-qt",
    "Pinentry",
    "pinentry",
    "Gcr-prompter",
    // ssh-askpass: the X11 prompt, and the GNOME one under its own name and as the generic "ssh-askpass"
    "SshAskpass",
    "Gnome-ssh-askpass",
    "Ssh-askpass",
    // Launchers
    "Rofi",
    "dmenu",
};

constexpr std::string_view kMacCodeEditors[] = {
    "com.apple.dt.Xcode",
    "com.microsoft.VSCode",
    "com.microsoft.VSCodeInsiders",
    "com.todesktop.230313mzl4w4u92",
    "com.sublimetext.4",
    "com.sublimetext.3",
    "com.jetbrains.intellij",
    "com.jetbrains.AppCode",
    "com.jetbrains.WebStorm",
    "com.jetbrains.PyCharm",
    "com.jetbrains.GoLand",
    "com.jetbrains.RubyMine",
    "com.jetbrains.PhpStorm",
    "com.jetbrains.CLion",
    "com.jetbrains.DataGrip",
};

constexpr std::string_view kX11CodeEditors[] = {
    "Code",
    "Code - Insiders",
    "VSCodium",
    "Cursor",
    "Sublime_text",
    "jetbrains-idea",
    "jetbrains-idea-ce",
    "jetbrains-webstorm",
    "jetbrains-pycharm",
    "jetbrains-pycharm-ce",
    "jetbrains-goland",
    "jetbrains-rubymine",
    "jetbrains-phpstorm",
    "jetbrains-clion",
    "jetbrains-datagrip",
    "Emacs",
    "Gvim",
    "Geany",
    "kate",
};

std::set<std::string> joined(std::span<const std::string_view> first, std::span<const std::string_view> second) {
    std::set<std::string> both(first.begin(), first.end());
    both.insert(second.begin(), second.end());
    return both;
}

}  // namespace

const std::set<std::string>& BuiltInAppRules::defaultBlacklist() {
    static const std::set<std::string> blacklist = joined(kMacBlacklist, kX11Blacklist);
    return blacklist;
}

const std::set<std::string>& BuiltInAppRules::codeEditors() {
    static const std::set<std::string> editors = joined(kMacCodeEditors, kX11CodeEditors);
    return editors;
}

bool BuiltInAppRules::isWindowClass(std::string_view identifier) {
    return std::ranges::find(kX11Blacklist, identifier) != std::end(kX11Blacklist) ||
           std::ranges::find(kX11CodeEditors, identifier) != std::end(kX11CodeEditors);
}

const std::map<std::string, AutoMode>& BuiltInAppRules::defaultProfiles() {
    static const std::map<std::string, AutoMode> profiles = [] {
        std::map<std::string, AutoMode> modes = {
            {"com.apple.Notes", AutoMode::aggressive},
            {"ru.keepcoder.Telegram", AutoMode::aggressive},
            {"com.tdesktop.Telegram", AutoMode::aggressive},
        };
        for (const std::string& editor : codeEditors()) {
            modes.emplace(editor, AutoMode::off);
        }
        return modes;
    }();
    return profiles;
}

const std::set<std::string>& BuiltInAppRules::keystrokeReplacementApps() {
    static const std::set<std::string> apps = {"com.anthropic.claudefordesktop"};
    return apps;
}

bool BuiltInAppRules::isKeystrokeReplacementApp(std::optional<std::string_view> bundleID) {
    return bundleID && keystrokeReplacementApps().contains(std::string(*bundleID));
}

std::set<std::string> BuiltInAppRules::effectiveBlacklist(const std::set<std::string>& user,
                                                          const std::set<std::string>& removedDefaults) {
    const std::set<std::string>& defaults = defaultBlacklist();
    std::set<std::string> result;
    std::set_difference(defaults.begin(), defaults.end(), removedDefaults.begin(), removedDefaults.end(),
                        std::inserter(result, result.end()));
    std::set_difference(user.begin(), user.end(), defaults.begin(), defaults.end(),
                        std::inserter(result, result.end()));
    return result;
}

bool BuiltInAppRules::isDisabledApplication(const std::string& bundleID, const std::set<std::string>& user,
                                            const std::set<std::string>& removedDefaults) {
    if (defaultBlacklist().contains(bundleID)) {
        return !removedDefaults.contains(bundleID);
    }
    return user.contains(bundleID);
}

AutoMode BuiltInAppRules::profileMode(std::optional<std::string_view> bundleID,
                                      const std::map<std::string, AutoMode>& profiles,
                                      const std::set<std::string>& removedDefaults, AutoMode fallback) {
    if (!bundleID) {
        return fallback;
    }
    const std::string identifier(*bundleID);
    if (const auto own = profiles.find(identifier); own != profiles.end()) {
        return own->second;
    }
    if (removedDefaults.contains(identifier)) {
        return fallback;
    }
    const auto builtIn = defaultProfiles().find(identifier);
    return builtIn != defaultProfiles().end() ? builtIn->second : fallback;
}

}  // namespace orv
