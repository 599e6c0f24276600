#pragma once

#include "UI/StatusMenu/DisplayRowView.hpp"
#include "UI/StatusMenu/StatusMenuCommands.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

// Fills the status item's menu of commands and switches. The menu is filled again each time it is about
// to open, so that titles, states and enabled flags are those of that moment; only the display rows at its
// top change while it is open, and they stop refreshing when it closes.
class StatusMenuFiller {
public:
    struct Displays {
        StatusMenuDisplays& displays;
        // Read when the menu opens: the machine's model may still be being read when the program starts.
        std::function<StatusMenuMachine()> machine;
        // Seconds, for the brightness engine's hold at 100%.
        std::function<double()> now;
        std::function<PowerSnapshot()> readPower;
    };

    struct Parts {
        SettingsStore& settings;
        const AppProfilesProviding& profiles;
        const LocalizedBundle& texts;
        StatusMenuCommands& commands;
        // The controller's and the application's state, read as the menu opens.
        std::function<StatusMenuState()> state;
        // Without one the Dock items are left out.
        const StatusMenuDockMirror* dockMirror = nullptr;
        // Without them there are no display rows.
        std::optional<Displays> displays{};
        // Where the desktop has no Dock to mirror, said in place of the Dock items; empty for nothing.
        std::string_view dockMirrorUnavailable{};
    };

    // The parts must outlive the filler, and the filler every menu it fills.
    explicit StatusMenuFiller(Parts parts);

    // Empties the menu and builds every item from the current settings and state.
    void fill(QMenu& menu);

    // The display rows of the last fill, while they exist.
    std::vector<DisplayRowView*> displayRows() const;

private:
    void appendDisplayRows(QMenu& menu);
    void appendItems(QMenu& menu, const std::vector<StatusMenuItem>& items);

    Parts parts_;
    std::vector<QPointer<DisplayRowView>> rows_;
};

}  // namespace orv
