#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

enum class SimEditCommand { none, copy, paste };

// One node of an application's menu bar as Accessibility shows it: the bar, its items, their menus and
// the menus' items.
struct SimMenuItem {
    std::string role = "AXMenuItem";
    // None when the title cannot be read.
    std::optional<std::string> title;
    // None when the application does not say.
    std::optional<bool> enabled = true;
    std::vector<SimMenuItem> children;
    SimEditCommand command = SimEditCommand::none;
    bool pressFails = false;

    // One node with its role, title, children and the command it runs when pressed.
    static SimMenuItem node(std::string role, std::optional<std::string> title, std::vector<SimMenuItem> children = {},
                            SimEditCommand command = SimEditCommand::none);
    // A menu bar with an Edit menu of the given titles; the first copies, the second pastes.
    static SimMenuItem menuBar(const std::string& editTitle = "Edit", const std::string& copyTitle = "Copy",
                               const std::string& pasteTitle = "Paste");
};

}  // namespace orv
