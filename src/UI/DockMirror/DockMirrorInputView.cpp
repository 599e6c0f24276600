#include "UI/DockMirror/DockMirrorInputView.hpp"

#include "UI/DockMirror/DockMirrorPanel.hpp"
#include "UI/DockMirror/DockTileMenu.hpp"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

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
    return pointAt(event.position());
}

Point DockMirrorInputView::pointAt(QPointF local) const {
    return {local.x(), height() - local.y()};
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
    // The window system tells a Leave also when something comes over the pointer that has not moved: a tile's
    // menu, which takes the pointer while it is open, or a panel of the copies being restacked. The tile stays
    // hovered then.
    if (menu_ || pointerStillOnTheTiles()) {
        return;
    }
    interaction_.mouseExited();
    showToolTip();
}

bool DockMirrorInputView::pointerStillOnTheTiles() const {
    const QPoint pointer = QCursor::pos();
    const QWidget* under = QApplication::widgetAt(pointer);
    return rect().contains(mapFromGlobal(pointer)) && under != nullptr &&
           dynamic_cast<const DockMirrorPanel*>(under->window()) != nullptr;
}

void DockMirrorInputView::drawBarBeneath(QWidget* bar) {
    if (barBeneath_ != nullptr) {
        barBeneath_->removeEventFilter(this);
    }
    barBeneath_ = bar;
    if (bar != nullptr) {
        bar->installEventFilter(this);
    }
    update();
}

bool DockMirrorInputView::eventFilter(QObject* watched, QEvent* event) {
    // Drawing the bar here paints it once more; only its own paints are news.
    if (watched == barBeneath_ && event->type() == QEvent::Paint && !drawingBar_) {
        update();
    }
    return false;
}

void DockMirrorInputView::paintEvent(QPaintEvent*) {
    if (barBeneath_ == nullptr) {
        return;
    }
    const QPoint offset = barBeneath_->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    QPainter painter(this);
    drawingBar_ = true;
    barBeneath_->render(&painter, QPoint(0, 0), QRegion(QRect(offset, size())), QWidget::DrawChildren);
    drawingBar_ = false;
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
    menu_ = menu;
    // Closed, the menu gives back neither a Leave nor a move: with the pointer elsewhere the tile lets go of it now,
    // and with the pointer still on the tiles the one under it is hovered again, its name shown.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menu_ = nullptr;
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        if (rect().contains(pointer)) {
            interaction_.mouseMoved(pointAt(pointer));
        } else {
            interaction_.mouseExited();
        }
        showToolTip();
    });
    menu->popup(mapToGlobal(QPointF(at.x, height() - at.y)).toPoint());
}

}  // namespace orv
