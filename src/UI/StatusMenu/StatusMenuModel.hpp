#pragma once

#include "Platform/HotkeyRegistrar.hpp"
#include "Settings/AppProfilesProviding.hpp"
#include "UI/StatusMenu/StatusMenuDockMirror.hpp"
#include "UI/StatusMenu/StatusMenuItem.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class LocalizedBundle;
class SettingsStore;

// The controller's and the application's state at the moment the menu opens.
struct StatusMenuState {
    bool permissionsNeeded = false;
    // One status per hotkey that failed to register.
    std::vector<HotkeyRegistrar::Status> hotkeyRegistrationErrors{};
    // The one-line verdict on the last word judged, when there is one.
    std::optional<std::string> diagnosticSummary{};
    bool hasReversibleCorrection = false;
    std::optional<std::string> frontmostBundleID{};
    bool canCheckForUpdates = false;
};

// Where the menu reads its settings and texts. Without a Dock mirror the Dock items are left out, since
// nothing would follow what they store; where the desktop has no Dock to mirror, a line says so in their place.
struct StatusMenuSources {
    const SettingsStore& settings;
    const AppProfilesProviding& profiles;
    const LocalizedBundle& texts;
    const StatusMenuDockMirror* dockMirror = nullptr;
    // The English text of that line; empty for none.
    std::string_view dockMirrorUnavailable{};
};

// Every item below the display rows, in menu order, built afresh each time the menu opens.
std::vector<StatusMenuItem> statusMenuItems(const StatusMenuSources& sources, const StatusMenuState& state);

// The last-check line: texts of 83 characters or more keep their first 81 and an ellipsis.
std::string shortenedDiagnostic(const std::string& summary);

// The first "%@" of a translated format replaced by the argument.
std::string filledFormat(std::string format, const std::string& argument);

}  // namespace orv
