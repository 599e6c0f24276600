#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Power/PowerMonitor.hpp"
#include "Support/Signal.hpp"
#include "UI/MenuPanel/MPDisplayCard.hpp"
#include "UI/MenuPanel/MPPickerRow.hpp"
#include "UI/MenuPanel/MPRows.hpp"
#include "UI/MenuPanel/MenuPanelActions.hpp"
#include "UI/MenuPanel/MenuPanelKit.hpp"
#include "UI/MenuPanel/MenuPanelSections.hpp"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QVBoxLayout;

namespace orv {

class LocalizedBundle;
class MenuPanelControls;
class SettingsStore;

// The popover's content: the permissions warning, a card per display, the Correction, Dock and Actions
// sections and the footer, in one column at its own size. It reads the settings, the controller's state,
// its display list and its battery reading, and redraws in place whenever one of them changes. While shown
// it polls the battery; each time it is shown it reads the displays again.
class MenuPanelView : public MenuPanelBackground {
public:
    struct Parts {
        MenuPanelActions actions;
        MenuPanelControls& controls;
        SettingsStore& settings;
        // The panel's own, kept as long as it is.
        std::unique_ptr<DisplayBrightnessController> displays;
        std::unique_ptr<PowerMonitor> power;
        const LocalizedBundle& texts;
        // Said in the Dock section in place of its switch and choices where there is no Dock to mirror;
        // empty where the mirror runs.
        std::string_view dockMirrorUnavailable{};
    };

    // Everything given by reference outlives the view.
    explicit MenuPanelView(Parts parts, QWidget* parent = nullptr);

    // What the view shows, for its tests and the renderer.
    bool showsPermissionsBanner() const;
    const std::vector<MPDisplayCard*>& displayCards() const { return cards_; }
    MPRow* commandRow(MenuPanelCommand command) const;
    MPToggleRow* typingRow() const { return typing_; }
    MPToggleRow* automaticCorrectionRow() const { return automatic_; }
    MPPickerRow* sensitivityRow() const { return sensitivity_; }
    // None of the three where the mirror is not available.
    MPToggleRow* dockMirrorRow() const { return dockMirror_; }
    MPPickerRow* dockBehaviorRow() const { return dockBehavior_; }
    MPPickerRow* dockTargetRow() const { return dockTarget_; }
    // The row that says no display was found; hidden while there are cards.
    QWidget* noDisplaysRow() const { return noDisplays_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* section(const std::string& title, QWidget* content);
    void addCommandRow(MPBlock& block, const MenuPanelCommandRow& row);
    // With a divider between each two.
    void addCommandRows(MPBlock& block, const std::vector<MenuPanelCommandRow>& rows);
    QWidget* buildBanner();
    QWidget* buildDisplays();
    QWidget* buildCorrection();
    QWidget* buildDock(std::string_view unavailable);
    QWidget* buildActions();
    QWidget* buildFooter();
    void observe();
    void refreshSoon();
    void refresh();
    void refreshCards();
    void perform(MenuPanelCommand command);

    MenuPanelActions actions_;
    MenuPanelControls& controls_;
    SettingsStore& settings_;
    std::unique_ptr<DisplayBrightnessController> displays_;
    std::unique_ptr<PowerMonitor> power_;
    const LocalizedBundle& texts_;

    QWidget* banner_ = nullptr;
    QVBoxLayout* cardColumn_ = nullptr;
    QWidget* noDisplays_ = nullptr;
    std::vector<MPDisplayCard*> cards_;
    std::map<MenuPanelCommand, MPRow*> commandRows_;
    std::map<MenuPanelCommand, MPHint*> hints_;
    MPToggleRow* typing_ = nullptr;
    MPToggleRow* automatic_ = nullptr;
    MPPickerRow* sensitivity_ = nullptr;
    MPToggleRow* dockMirror_ = nullptr;
    MPPickerRow* dockBehavior_ = nullptr;
    MPPickerRow* dockTarget_ = nullptr;
    MenuPanelCorrectionRows correction_;
    MenuPanelDockRows dock_;
    bool refreshQueued_ = false;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
