#include "UI/ClipboardPanel/ClipboardHistoryList.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemDelegate.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryListAccessible.hpp"
#include "UI/Kit/BandedScrollBar.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <memory>

namespace orv {
namespace {

constexpr KitColor kScrollKnob{0x94, 0x90, 0x7F, 0.6};

}  // namespace

ClipboardHistoryList::ClipboardHistoryList(ClipboardPanelCaches& caches, const LocalizedBundle& texts,
                                           Actions actions, QWidget* parent)
    : QListView(parent), texts_(texts), actions_(std::move(actions)), rows_(this) {
    ClipboardHistoryListAccessible::install();
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(20);
    // A plain knob over no groove, as a scroll indicator is. The style's own bar fills its whole groove with a
    // gradient at every change of the list, a blend Qt hands to its thread pool and waits for; so would a tall
    // translucent knob, which its bar draws a band at a time.
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px;"
                       " margin: 2px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none;"
                       " background: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(qColor(kScrollKnob).name(QColor::HexArgb)));
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    delegate_ = new ClipboardHistoryItemDelegate(rows_, caches, texts, *viewport());
    setItemDelegate(delegate_);
    setModel(&rows_);
}

std::optional<QRect> ClipboardHistoryList::itemBox(const Uuid& id) const {
    const std::optional<int> row = rows_.rowOf(id);
    if (!row) {
        return std::nullopt;
    }
    return delegate_->itemBox(visualRect(rows_.index(*row)), *row);
}

std::optional<ClipboardHistoryItemRow> ClipboardHistoryList::itemRow(const Uuid& id) const {
    const std::optional<int> row = rows_.rowOf(id);
    if (!row) {
        return std::nullopt;
    }
    return ClipboardHistoryItemRow(*rows_.row(*row).item, texts_);
}

void ClipboardHistoryList::centreOn(const Uuid& id) {
    // Laid out first, so that a list set a moment ago has its rows where they will be drawn.
    executeDelayedItemsLayout();
    const std::optional<QRect> box = itemBox(id);
    if (!box) {
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + box->center().y() + 1 - box->height() % 2 - viewport()->height() / 2);
}

std::optional<ClipboardHistoryList::Target> ClipboardHistoryList::targetAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || !rows_.row(index.row()).item) {
        return std::nullopt;
    }
    const ClipboardHistoryItemRow::Part part =
        ClipboardHistoryItemRow::partAt(delegate_->itemBox(visualRect(index), index.row()), point);
    if (part == ClipboardHistoryItemRow::Part::none) {
        return std::nullopt;
    }
    return Target{rows_.row(index.row()).item->id, part};
}

void ClipboardHistoryList::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? targetAt(event->position().toPoint()) : std::nullopt;
}

// Rows are not dragged or selected by sweeping over them.
void ClipboardHistoryList::mouseMoveEvent(QMouseEvent*) {}

// Rows have no double-click of their own: the second click of a pair is one more click.
void ClipboardHistoryList::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClipboardHistoryList::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Target> pressed = std::exchange(pressed_, std::nullopt);
    const std::optional<Target> released = targetAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !pressed || !released || pressed->id != released->id ||
        pressed->part != released->part) {
        return;
    }
    // Each action may set a new list: it is the last thing done here.
    act(released->id, released->part);
}

void ClipboardHistoryList::act(const Uuid& id, ClipboardHistoryItemRow::Part part) {
    switch (part) {
        case ClipboardHistoryItemRow::Part::use: actions_.use(id); break;
        case ClipboardHistoryItemRow::Part::pin: actions_.togglePin(id); break;
        case ClipboardHistoryItemRow::Part::remove: actions_.remove(id); break;
        case ClipboardHistoryItemRow::Part::none: break;
    }
}

void ClipboardHistoryList::verticalScrollbarValueChanged(int) {}

QString ClipboardHistoryList::sectionTitle(int line) const {
    const char* title = rows_.row(line).sectionTitle;
    return title ? kitText(texts_, title).toUpper() : QString();
}

void ClipboardHistoryList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    const ClipboardHistoryItem* item = index.isValid() ? rows_.row(index.row()).item : nullptr;
    if (!item || !item->sourceBundleID) {
        return;
    }
    // No nested event loop; and a list set anew while the menu is open takes the menu's entry with it.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto listed = std::make_shared<bool>(true);
    QObject::connect(&rows_, &QAbstractItemModel::modelAboutToBeReset, menu, [menu, listed] {
        *listed = false;
        menu->close();
    });
    QObject::connect(this, &QObject::destroyed, menu, &QMenu::close);
    QObject::connect(menu->addAction(ClipboardHistoryItemRow(*item, texts_).excludeTitle()), &QAction::triggered,
                     this, [this, listed, bundleID = *item->sourceBundleID] {
                         if (*listed) {
                             actions_.excludeApp(bundleID);
                         }
                     });
    menu->popup(event->globalPos());
}

}  // namespace orv
