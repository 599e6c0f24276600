#include "Settings/BuiltInAppRules.hpp"

#include <algorithm>
#include <iterator>

namespace orv {

const std::set<std::string>& BuiltInAppRules::defaultBlacklist() {
    static const std::set<std::string> blacklist = {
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
    return blacklist;
}

const std::map<std::string, AutoMode>& BuiltInAppRules::defaultProfiles() {
    static const std::map<std::string, AutoMode> profiles = {
        {"com.apple.Notes", AutoMode::aggressive},
        {"ru.keepcoder.Telegram", AutoMode::aggressive},
        {"com.tdesktop.Telegram", AutoMode::aggressive},
        {"com.apple.dt.Xcode", AutoMode::off},
        {"com.microsoft.VSCode", AutoMode::off},
        {"com.microsoft.VSCodeInsiders", AutoMode::off},
        {"com.todesktop.230313mzl4w4u92", AutoMode::off},
        {"com.sublimetext.4", AutoMode::off},
        {"com.sublimetext.3", AutoMode::off},
        {"com.jetbrains.intellij", AutoMode::off},
        {"com.jetbrains.AppCode", AutoMode::off},
        {"com.jetbrains.WebStorm", AutoMode::off},
        {"com.jetbrains.PyCharm", AutoMode::off},
        {"com.jetbrains.GoLand", AutoMode::off},
        {"com.jetbrains.RubyMine", AutoMode::off},
        {"com.jetbrains.PhpStorm", AutoMode::off},
        {"com.jetbrains.CLion", AutoMode::off},
        {"com.jetbrains.DataGrip", AutoMode::off},
    };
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
