#pragma once

#include "DockMirror/DockMirrorViews.hpp"
#include "Support/Scheduler.hpp"
#include "UI/DockMirror/DockBarInteraction.hpp"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace orv {

// The input half of a Dock copy: it lies over the bar's tile strip and turns the pointer into hover, tool
// tip, press, click and context menu, by the rules of the bar's interaction.
class DockMirrorInputView final : public QWidget {
public:
    // The model, the scheduler and the handlers' owner outlive the view. `hoverChanged` hears this copy's hover.
    DockMirrorInputView(DockBarModel& model, Scheduler& scheduler, const DockCopyHandlers& handlers,
                        std::function<void(bool)> hoverChanged, QWidget* parent = nullptr);

    void resetInteraction(bool keepHover);
    // For an opaque input panel: it draws the part of the bar it lies over, kept in step with the bar, so that
    // the tiles show through it; none for a translucent one. The bar outlives the view.
    void drawBarBeneath(QWidget* bar);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Qt's y grows downward from the top; the rules' upward from the bottom.
    Point pointOf(const QMouseEvent& event) const;
    // A point of the view in the interaction's coordinates, which grow upward.
    Point pointAt(QPointF local) const;
    void popUpMenu(std::vector<DockMenuItem> items, Point at);
    // Whether the pointer still stands on this view, with a window of the copies the topmost there.
    bool pointerStillOnTheTiles() const;
    void showToolTip();

    DockMenuLifecycle menuLifecycle_;
    // The tile's menu while it is open; it deletes itself once closed.
    QPointer<QMenu> menu_;
    QWidget* barBeneath_ = nullptr;
    bool drawingBar_ = false;
    DockBarInteraction interaction_;
};

}  // namespace orv
