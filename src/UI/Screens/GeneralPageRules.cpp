#include "UI/Screens/GeneralPageRules.hpp"

#include "Power/PowerTexts.hpp"
#include "Settings/InterfaceBundle.hpp"

namespace orv {

ServiceBadge serviceBadge(bool isEnabled, bool isMonitorRunning) {
    if (isEnabled && isMonitorRunning) {
        return {"Running", OVBadgeTone::green};
    }
    return {"Paused", OVBadgeTone::red};
}

UpdateControls updateControls(bool isConfigured, bool canCheckForUpdates) {
    if (!isConfigured) {
        return {"update.not_configured.subtitle", false, 0.45, "update.not_configured.help", !canCheckForUpdates};
    }
    return {"update.section.subtitle", true, 1.0, "update.check.help", !canCheckForUpdates};
}

void setAutomaticUpdateChecks(SoftwareUpdates& updates, bool value) {
    if (updates.isConfigured()) {
        updates.setAutomaticallyChecksForUpdates(value);
    }
}

void checkForUpdatesNow(SoftwareUpdates& updates) {
    if (updates.isConfigured() && updates.canCheckForUpdates().get()) {
        updates.checkForUpdates();
    }
}

std::string learnedPairsHelp(std::size_t count, const LocalizedBundle& texts) {
    return PowerTexts::filled(
        texts.localizedString("%d entries — created when you fix words manually while learning is on."),
        {static_cast<int>(count)});
}

std::string settingsFileHelp(const std::filesystem::path& file, const std::filesystem::path& home) {
    const std::filesystem::path relative = file.lexically_relative(home);
    if (home.empty() || relative.empty() || *relative.begin() == "..") {
        return file.string();
    }
    return (std::filesystem::path("~") / relative).string();
}

}  // namespace orv
