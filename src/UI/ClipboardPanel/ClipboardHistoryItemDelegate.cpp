#include "UI/ClipboardPanel/ClipboardHistoryItemDelegate.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryListModel.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace orv {
namespace {

constexpr int kListMargin = 12;
constexpr int kSectionGap = 12;
constexpr int kUnderTitle = 7;
constexpr int kRowGap = 6;
constexpr int kTitlePadding = 4;
// A row of the widest panel at a triple scale fits; a larger one is painted each time.
constexpr qsizetype kLargestRowBytes = qsizetype{2} << 20;

const QFont& sectionFont() {
    static const QFont font = kitFont(10.5, KitWeight::semibold, true);
    return font;
}

int sectionHeight() {
    return QFontMetrics(sectionFont()).height();
}

int topGap(const ClipboardHistoryListRow& row) {
    return row.firstInList ? kListMargin : 0;
}

int bottomGap(const ClipboardHistoryListRow& row) {
    if (!row.item) {
        return kUnderTitle;
    }
    // After a section's last row: the gap to the next section, or the list's own inset.
    return row.lastInSection ? kSectionGap : kRowGap;
}

}  // namespace

ClipboardHistoryItemDelegate::ClipboardHistoryItemDelegate(const ClipboardHistoryListModel& rows,
                                                           ClipboardPanelCaches& caches,
                                                           const LocalizedBundle& texts, QWidget& list)
    : QAbstractItemDelegate(&list), rows_(rows), caches_(caches), texts_(texts), list_(list) {}

QRect ClipboardHistoryItemDelegate::itemBox(const QRect& line, int row) const {
    const ClipboardHistoryListRow& shown = rows_.row(row);
    if (!shown.item) {
        return {};
    }
    return {line.x() + kListMargin, line.y() + topGap(shown), line.width() - 2 * kListMargin,
            line.height() - topGap(shown) - bottomGap(shown)};
}

QSize ClipboardHistoryItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const ClipboardHistoryListRow& shown = rows_.row(index.row());
    const int width = list_.width();
    if (!shown.item) {
        return {width, topGap(shown) + sectionHeight() + bottomGap(shown)};
    }
    const int rowHeight = caches_.rowHeights.height(*shown.item, width, [&] {
        return ClipboardHistoryItemRow(*shown.item, texts_).height(width - 2 * kListMargin);
    });
    return {width, topGap(shown) + rowHeight + bottomGap(shown)};
}

void ClipboardHistoryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const ClipboardHistoryListRow& shown = rows_.row(index.row());
    const QRect line(0, option.rect.y(), list_.width(), option.rect.height());
    if (shown.item) {
        const ClipboardHistoryItemRow row(*shown.item, texts_);
        const QRect box = itemBox(line, index.row());
        const std::size_t textsSource = row.textsSource();
        const ClipboardRowTexts& texts = caches_.rowTexts.texts(shown.item->id, textsSource, box.width(),
                                                                [&] { return row.texts(box.width()); });
        const bool selected = rows_.selectedID() == shown.item->id;
        const auto paintRow = [&](QPainter& onto, const QRectF& shape) {
            row.paint(onto, shape.toRect(), selected, texts, caches_.previews, list_.devicePixelRatioF());
        };
        // Rows stand on the panel's paper, a pixel clear of anything else.
        if (!drawKeptPicture(*painter, box, row.look(textsSource, selected), caches_.rowPictures, paintRow,
                             kLargestRowBytes, qColor(OVColor::paper))) {
            paintRow(*painter, box);
        }
        return;
    }
    painter->save();
    painter->setFont(sectionFont());
    painter->setPen(qColor(OVColor::ink4));
    const QRect title(line.x() + kListMargin + kTitlePadding, line.y() + topGap(shown),
                      line.width() - 2 * (kListMargin + kTitlePadding), sectionHeight());
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      kitText(texts_, shown.sectionTitle).toUpper());
    painter->restore();
}

bool ClipboardHistoryItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || !rows_.row(index.row()).item) {
        return false;
    }
    const QRect box = itemBox(option.rect, index.row());
    const ClipboardHistoryItemRow row(*rows_.row(index.row()).item, texts_);
    switch (ClipboardHistoryItemRow::partAt(box, event->pos())) {
        case ClipboardHistoryItemRow::Part::pin: QToolTip::showText(event->globalPos(), row.pinToolTip(), view); break;
        case ClipboardHistoryItemRow::Part::remove:
            QToolTip::showText(event->globalPos(), row.removeToolTip(), view);
            break;
        default: QToolTip::hideText(); break;
    }
    return true;
}

}  // namespace orv
