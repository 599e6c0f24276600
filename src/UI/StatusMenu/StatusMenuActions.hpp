#pragma once

#include "UI/StatusMenu/StatusMenuCommands.hpp"
#include "UI/StatusMenu/StatusMenuItem.hpp"

#include <optional>
#include <string>

namespace orv {

class SettingsStore;

// Runs what a chosen item stands for: the settings it writes itself, the rest through the commands.
// `argument` is the item's represented object; none when it has none.
void performStatusMenuCommand(StatusMenuCommand command, const std::optional<std::string>& argument,
                              SettingsStore& settings, StatusMenuCommands& commands);

}  // namespace orv
