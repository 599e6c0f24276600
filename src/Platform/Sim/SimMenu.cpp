#include "Platform/Sim/SimMenu.hpp"

#include <utility>

namespace orv {

SimMenuItem SimMenuItem::node(std::string role, std::optional<std::string> title, std::vector<SimMenuItem> children,
                              SimEditCommand command) {
    SimMenuItem item;
    item.role = std::move(role);
    item.title = std::move(title);
    item.children = std::move(children);
    item.command = command;
    return item;
}

SimMenuItem SimMenuItem::menuBar(const std::string& editTitle, const std::string& copyTitle,
                                 const std::string& pasteTitle) {
    SimMenuItem editMenu = node("AXMenu", std::nullopt,
                                {node("AXMenuItem", copyTitle, {}, SimEditCommand::copy),
                                 node("AXMenuItem", pasteTitle, {}, SimEditCommand::paste)});
    return node("AXMenuBar", std::nullopt, {node("AXMenuBarItem", editTitle, {std::move(editMenu)})});
}

}  // namespace orv
