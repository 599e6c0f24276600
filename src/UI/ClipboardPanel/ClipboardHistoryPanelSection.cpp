#include "UI/ClipboardPanel/ClipboardHistoryPanelSection.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

// Runs the action on the history's current copy of the item, if it is still there. The copy is taken because
// the action may change the history.
std::function<void()> onCurrentItem(ClipboardPanelHistory& history, const Uuid& id,
                                    std::function<void(const ClipboardHistoryItem&)> action) {
    return [&history, id, action = std::move(action)] {
        const std::vector<ClipboardHistoryItem>& items = history.items();
        if (const auto item = std::ranges::find(items, id, &ClipboardHistoryItem::id); item != items.end()) {
            const ClipboardHistoryItem current = *item;
            action(current);
        }
    };
}

}  // namespace

ClipboardHistoryPanelSection::ClipboardHistoryPanelSection(Parts parts, const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    QLabel* title =
        kitLabel(kitText(texts, parts.title).toUpper(), kitFont(10.5, KitWeight::semibold, true), OVColor::ink4, this);
    title->setContentsMargins(4, 0, 4, 0);
    column->addWidget(title);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    ClipboardPanelHistory& history = parts.history;
    for (const ClipboardHistoryItem& item : parts.items) {
        auto* row = new ClipboardHistoryItemRow(
            item, parts.selectedID == item.id,
            {
                .select = onCurrentItem(history, item.id, parts.onSelect),
                .togglePin = [&history, id = item.id] { history.togglePin(id); },
                .remove = onCurrentItem(history, item.id,
                                        [&history](const ClipboardHistoryItem& current) { history.remove(current); }),
                .excludeApp = parts.onExcludeApp,
            },
            parts.previews, texts, this);
        rows->addWidget(row);
        rows_.push_back(row);
    }
    column->addLayout(rows);
}

void ClipboardHistoryPanelSection::setSelectedID(const std::optional<Uuid>& id) {
    for (ClipboardHistoryItemRow* row : rows_) {
        row->setSelected(id == row->itemID());
    }
}

}  // namespace orv
