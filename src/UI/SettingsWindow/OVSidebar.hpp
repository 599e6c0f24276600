#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace orv {

class LocalizedBundle;
class OVSidebarItem;

// The settings window's left column, 216 points wide, or wider where a row needs it to show its whole title
// beside its shortcut label: the program's name under the title bar, then the Typing, Toolbox and System
// sections with one row per page. It keeps no selection of its own: a click writes the page into `active`, and
// the owner calls refresh() once the page has changed.
class OVSidebar : public QWidget {
public:
    OVSidebar(Binding<OVScreen> active, const std::vector<OVScreen>& typing, const std::vector<OVScreen>& toolbox,
              const std::vector<OVScreen>& system, const LocalizedBundle& texts, QWidget* parent = nullptr);

    // Redraws the rows for the page `active` now holds.
    void refresh();
    const std::vector<OVSidebarItem*>& items() const { return items_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* header();
    // Without a title the rows stand alone.
    QWidget* section(const std::optional<std::string>& title, const std::vector<OVScreen>& pages);

    Binding<OVScreen> active_;
    const LocalizedBundle& texts_;
    std::vector<OVSidebarItem*> items_;
};

}  // namespace orv
