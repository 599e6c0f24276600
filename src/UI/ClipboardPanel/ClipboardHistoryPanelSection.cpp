#include "UI/ClipboardPanel/ClipboardHistoryPanelSection.hpp"

#include "App/ClipboardPanel/ClipboardPanelHistory.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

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
        auto* row = new ClipboardHistoryItemRow(item, parts.selectedID == item.id,
                                                {
                                                    .select = [onSelect = parts.onSelect, item] { onSelect(item); },
                                                    .togglePin = [&history, id = item.id] { history.togglePin(id); },
                                                    .remove = [&history, item] { history.remove(item); },
                                                    .excludeApp = parts.onExcludeApp,
                                                },
                                                texts, this);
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
