#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <QRect>
#include <QString>

class QPainter;

namespace orv {

class ClipboardPreviewCache;
class LocalizedBundle;

// One history item as the panel's list lays it out and paints it: a thumbnail by kind, the title and a line of
// details, which together use the item; then pin and remove buttons. The list makes one for the rows it
// draws or is asked about, never one per item.
class ClipboardHistoryItemRow {
public:
    enum class Part { none, use, pin, remove };

    // The item and the texts outlive the row.
    ClipboardHistoryItemRow(const ClipboardHistoryItem& item, const LocalizedBundle& texts);

    // The row's height at that width, padding included.
    int height(int width) const;
    void paint(QPainter& painter, const QRect& row, bool selected, ClipboardPreviewCache& previews,
               double devicePixelRatio) const;

    static QRect pinButton(const QRect& row);
    static QRect removeButton(const QRect& row);
    static Part partAt(const QRect& row, const QPoint& point);

    QString title() const;
    // The spoken summary, the hint and the labels of the small buttons.
    QString summary() const;
    QString hint() const;
    QString pinLabel() const;
    QString removeLabel() const;
    QString pinToolTip() const;
    QString removeToolTip() const;
    // The context menu's one entry, or empty for an item without a source application.
    QString excludeTitle() const;

private:
    const ClipboardHistoryItem& item_;
    const LocalizedBundle& texts_;
};

}  // namespace orv
