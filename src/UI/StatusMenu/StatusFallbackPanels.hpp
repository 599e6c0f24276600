#pragma once

#include "UI/StatusMenu/FallbackPanelPlacement.hpp"
#include "UI/StatusMenu/StatusFallbackPanel.hpp"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QScreen;

namespace orv {

// Stands in for a status item the desktop does not show (many Linux desktops have no tray, and the
// offscreen platform never has one): while it is hidden, every screen gets a fallback panel, placed again
// whenever screens come or go; once it shows, the panels go. Its owner checks again when the tray may have
// changed; the panels themselves never wake the program.
class StatusFallbackPanels final : public QObject {
public:
    // Top bars on this desktop are about this tall; a screen that reserves more at its top gets that.
    static constexpr double kTopBarHeight = 24;

    struct Parts {
        // Whether the real status item is on screen now.
        std::function<bool()> statusItemVisible;
        QIcon image;
        // A press accepted on a panel: true asks for the menu (a right click or Control-click), false for
        // the popover.
        std::function<void(StatusFallbackPanel&, bool wantsMenu)> clicked;
    };

    explicit StatusFallbackPanels(Parts parts);
    ~StatusFallbackPanels() override;

    // The decision: tear down when the status item shows, else place the panels.
    void check();
    void tearDown();
    // The popover or the menu closed.
    void clearHighlights();

    const std::vector<std::unique_ptr<StatusFallbackPanel>>& panels() const { return panels_; }
    // Whether the panels stand in for the status item now.
    bool isRunning() const { return standingIn_; }

    // Where a panel goes, from Qt's screens; the first is the primary one.
    static std::vector<FallbackScreen> fallbackScreens(const QList<QScreen*>& screens);
    static DisplayID displayID(const QScreen& screen);

private:
    void refresh();
    void pressed(StatusFallbackPanel& panel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double timestamp);

    Parts parts_;
    FallbackPanelPlanner planner_;
    FallbackClickFilter clicks_;
    std::vector<std::unique_ptr<StatusFallbackPanel>> panels_;
    bool standingIn_ = false;
};

}  // namespace orv
