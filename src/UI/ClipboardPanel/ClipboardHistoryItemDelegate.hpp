#pragma once

#include <QAbstractItemDelegate>

namespace orv {

class ClipboardHistoryListModel;
class ClipboardPanelCaches;
class LocalizedBundle;
struct ClipboardHistoryListRow;

// Paints the history list's lines: a section's title in capitals, or an item's row, with the gaps the list
// keeps between them (12 points around the list and between sections, 7 under a title, 6 between rows).
class ClipboardHistoryItemDelegate : public QAbstractItemDelegate {
public:
    // The list, the caches and the texts outlive the delegate.
    ClipboardHistoryItemDelegate(const ClipboardHistoryListModel& rows, ClipboardPanelCaches& caches,
                                 const LocalizedBundle& texts, QWidget& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where an item's row lies in its line, or an empty rectangle for a title.
    QRect itemBox(const QRect& line, int row) const;

private:
    const ClipboardHistoryListModel& rows_;
    ClipboardPanelCaches& caches_;
    const LocalizedBundle& texts_;
    QWidget& list_;
};

}  // namespace orv
