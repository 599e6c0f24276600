#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "UI/Kit/LaidOutTextLine.hpp"

#include <QRect>
#include <QString>

#include <cstddef>
#include <vector>

class QPainter;

namespace orv {

class ClipboardPreviewCache;
class LocalizedBundle;

// What a row's text column draws at one row width: the title's lines and the parts of the line of details,
// each already cut to its room, and laid out once for all the paintings of the row.
struct ClipboardRowTexts {
    struct Part {
        LaidOutTextLine text;
        // From the column's left edge.
        int left = 0;
        int width = 0;
    };
    std::vector<LaidOutTextLine> titleLines;
    std::vector<Part> details;
};

// What a row's painting shows, apart from its size and place: rows alike in it paint alike.
struct ClipboardRowLook {
    Uuid id;
    std::size_t texts = 0;
    Uuid payloadID;
    std::size_t previewBytes = 0;
    ClipboardHistoryKind kind = ClipboardHistoryKind::other;
    bool pinned = false;
    bool selected = false;
    bool operator==(const ClipboardRowLook&) const = default;
};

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
    // The texts the row draws at that width.
    ClipboardRowTexts texts(int width) const;
    // A digest of what those texts are made from: it changes with the title, the details or the language.
    std::size_t textsSource() const;
    // What `paint` shows, with the texts `texts()` gives; `textsSource` is what `textsSource()` gives, which reads
    // every text of the item and is worked out once per painting.
    ClipboardRowLook look(std::size_t textsSource, bool selected) const;
    // Paints the row with the texts `texts()` gives for its width.
    void paint(QPainter& painter, const QRect& row, bool selected, const ClipboardRowTexts& texts,
               ClipboardPreviewCache& previews, double devicePixelRatio) const;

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
    QString kindName() const;

    const ClipboardHistoryItem& item_;
    const LocalizedBundle& texts_;
};

}  // namespace orv
