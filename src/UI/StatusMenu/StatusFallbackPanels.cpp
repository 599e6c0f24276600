#include "UI/StatusMenu/StatusFallbackPanels.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orv {
namespace {

// Planner frames grow upward from the primary screen's bottom; Qt's grow downward from its top.
Rect upward(const QRect& rect, double primaryBottom) {
    return {static_cast<double>(rect.x()), primaryBottom - (rect.y() + rect.height()),
            static_cast<double>(rect.width()), static_cast<double>(rect.height())};
}

QRect downward(const Rect& rect, double primaryBottom) {
    return QRectF(rect.x, primaryBottom - rect.maxY(), rect.width, rect.height).toRect();
}

double primaryBottom(const QList<QScreen*>& screens) {
    return screens.isEmpty() ? 0 : screens.front()->geometry().y() + screens.front()->geometry().height();
}

}  // namespace

StatusFallbackPanels::StatusFallbackPanels(Parts parts) : parts_(std::move(parts)) {
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] {
        if (isRunning()) {
            check();
        }
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
        if (isRunning()) {
            check();
        }
    });
}

StatusFallbackPanels::~StatusFallbackPanels() = default;

DisplayID StatusFallbackPanels::displayID(const QScreen& screen) {
    return static_cast<DisplayID>(qHash(screen.name()));
}

std::vector<FallbackScreen> StatusFallbackPanels::fallbackScreens(const QList<QScreen*>& screens) {
    const double bottom = primaryBottom(screens);
    std::vector<FallbackScreen> result;
    for (const QScreen* screen : screens) {
        result.push_back(
            {displayID(*screen), upward(screen->geometry(), bottom), upward(screen->availableGeometry(), bottom)});
    }
    return result;
}

void StatusFallbackPanels::check() {
    if (parts_.statusItemVisible()) {
        tearDown();
        return;
    }
    refresh();
    standingIn_ = true;
}

void StatusFallbackPanels::tearDown() {
    standingIn_ = false;
    planner_.reset();
    clicks_.reset();
    panels_.clear();
}

void StatusFallbackPanels::clearHighlights() {
    for (const std::unique_ptr<StatusFallbackPanel>& panel : panels_) {
        panel->setShowsMenuBarHighlight(false);
    }
}

void StatusFallbackPanels::refresh() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // This desktop lists no other programs' windows, so the planner places each panel on its own.
    const std::vector<FallbackPanelSpot> spots =
        planner_.plan({.screens = fallbackScreens(screens), .statusBarThickness = kTopBarHeight});
    // Panels of displays that are gone, or have no room now, close.
    std::erase_if(panels_, [&](const std::unique_ptr<StatusFallbackPanel>& panel) {
        return std::ranges::none_of(spots, [&](const FallbackPanelSpot& spot) { return spot.id == panel->display(); });
    });
    QColor label = qGuiApp->palette().color(QPalette::WindowText);
    QColor secondary = label;
    secondary.setAlphaF(0.55F);
    QColor highlight = label;
    highlight.setAlphaF(0.15F);
    const double bottom = primaryBottom(screens);
    for (const FallbackPanelSpot& spot : spots) {
        auto found = std::ranges::find_if(panels_, [&](const auto& panel) { return panel->display() == spot.id; });
        if (found == panels_.end()) {
            // The panels are this object's own, so it outlives every press they report.
            panels_.push_back(std::make_unique<StatusFallbackPanel>(
                spot.id, parts_.image,
                [this](StatusFallbackPanel& pressedPanel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                       double timestamp) { pressed(pressedPanel, button, modifiers, timestamp); }));
            found = std::prev(panels_.end());
        }
        StatusFallbackPanel& panel = **found;
        const QRect frame = downward(spot.frame, bottom);
        if (panel.geometry() != frame) {
            panel.setGeometry(frame);
        }
        panel.setTint(spot.isActive ? label : secondary);
        panel.setHighlightFillColor(highlight);
        if (!panel.isVisible()) {
            panel.show();
        }
    }
}

void StatusFallbackPanels::pressed(StatusFallbackPanel& panel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                   double timestamp) {
    if (!clicks_.accept(timestamp)) {
        return;
    }
    const bool wantsMenu = button == Qt::RightButton || modifiers.testFlag(Qt::ControlModifier);
    parts_.clicked(panel, wantsMenu);
}

}  // namespace orv
