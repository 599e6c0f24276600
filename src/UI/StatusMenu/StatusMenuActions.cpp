#include "UI/StatusMenu/StatusMenuActions.hpp"

#include "Settings/SettingsStore.hpp"

namespace orv {

void performStatusMenuCommand(StatusMenuCommand command, const std::optional<std::string>& argument,
                              SettingsStore& settings, StatusMenuCommands& commands) {
    switch (command) {
        case StatusMenuCommand::none: return;
        case StatusMenuCommand::openPermissions: commands.openPermissions(); return;
        case StatusMenuCommand::switchLanguage: commands.toggleLanguageNow(); return;
        case StatusMenuCommand::toggleEnabled: commands.setEnabled(!settings.isEnabled()); return;
        case StatusMenuCommand::toggleAutoCorrection:
            settings.setAutoCorrectionEnabled(settings.autoModeRaw() == toString(AutoMode::off));
            return;
        case StatusMenuCommand::selectAutoMode:
            if (const std::optional<AutoMode> mode = fromString<AutoMode>(argument.value_or(""))) {
                settings.selectAutoMode(*mode);
            }
            return;
        case StatusMenuCommand::fixLastWord: commands.fixLastWord(); return;
        case StatusMenuCommand::fixSelection: commands.fixSelection(); return;
        case StatusMenuCommand::undoLastCorrection: commands.undoLastCorrection(); return;
        case StatusMenuCommand::showClipboardHistory: commands.toggleClipboardHistory(); return;
        case StatusMenuCommand::systemCopy: commands.systemCopy(); return;
        case StatusMenuCommand::systemPaste: commands.systemPaste(); return;
        case StatusMenuCommand::toggleDockMirror: settings.setDockMirrorEnabled(!settings.dockMirrorEnabled()); return;
        case StatusMenuCommand::selectDockBehavior:
            if (argument) {
                settings.setDockMirrorBehaviorRaw(*argument);
            }
            return;
        // No display given means automatic.
        case StatusMenuCommand::selectDockMirrorDisplay:
            settings.setDockMirrorTargetDisplayRaw(argument.value_or(""));
            return;
        case StatusMenuCommand::openHotkeys: commands.openHotkeys(); return;
        case StatusMenuCommand::openSettings: commands.openSettings(); return;
        case StatusMenuCommand::checkForUpdates: commands.checkForUpdates(); return;
        case StatusMenuCommand::openOnboarding: commands.openOnboarding(); return;
        case StatusMenuCommand::relaunch: commands.relaunch(); return;
        case StatusMenuCommand::quit: commands.quit(); return;
    }
}

}  // namespace orv
