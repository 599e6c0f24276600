#include "UI/DockMirror/DockMirrorInputView.hpp"

#include "UI/DockMirror/DockTileMenu.hpp"

#include <QMenu>
#include <QMouseEvent>

namespace orv {

DockMirrorInputView::DockMirrorInputView(DockBarModel& model, Scheduler& scheduler, const DockCopyHandlers& handlers,
                                         std::function<void(bool)> hoverChanged, QWidget* parent)
    : QWidget(parent),
      menuLifecycle_(handlers.menuLifecycle),
      interaction_(model, scheduler,
                   {.tap = handlers.tap,
                    .menu = handlers.menu,
                    .popUpMenu = [this](std::vector<DockMenuItem> items, Point at) { popUpMenu(std::move(items), at); },
                    .hoverChanged = std::move(hoverChanged)}) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void DockMirrorInputView::resetInteraction(bool keepHover) {
    interaction_.resetInteraction(keepHover);
    showToolTip();
}

Point DockMirrorInputView::pointOf(const QMouseEvent& event) const {
    const QPointF at = event.position();
    return {at.x(), height() - at.y()};
}

void DockMirrorInputView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        interaction_.mouseDown(pointOf(*event), event->modifiers().testFlag(Qt::ControlModifier));
    } else if (event->button() == Qt::RightButton) {
        interaction_.rightMouseDown(pointOf(*event));
    }
    showToolTip();
}

void DockMirrorInputView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        interaction_.mouseDragged(pointOf(*event));
    } else {
        interaction_.mouseMoved(pointOf(*event));
    }
    showToolTip();
}

void DockMirrorInputView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        interaction_.mouseUp(pointOf(*event));
    }
    showToolTip();
}

void DockMirrorInputView::leaveEvent(QEvent*) {
    interaction_.mouseExited();
    showToolTip();
}

void DockMirrorInputView::resizeEvent(QResizeEvent*) {
    interaction_.setBounds(width(), height());
}

void DockMirrorInputView::showToolTip() {
    const std::optional<std::string>& tip = interaction_.toolTip();
    setToolTip(tip ? QString::fromStdString(*tip) : QString());
}

void DockMirrorInputView::popUpMenu(std::vector<DockMenuItem> items, Point at) {
    QMenu* menu = makeDockTileMenu(items, menuLifecycle_);
    menu->popup(mapToGlobal(QPointF(at.x, height() - at.y)).toPoint());
}

}  // namespace orv
