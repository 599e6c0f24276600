#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace orv {

// One line of the history list: a section's title ("Pinned" or "Recent", untranslated) or an item, which
// stays where the history keeps it until the list is set again.
struct ClipboardHistoryListRow {
    const char* sectionTitle = nullptr;
    const ClipboardHistoryItem* item = nullptr;
    bool firstInList = false;
    bool lastInSection = false;
};

// The listed items by identifier, pins first, each section under its title, and which one is selected. The
// list shows the rows in view only; no row holds a widget.
class ClipboardHistoryListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The visible list, pins first. The items must stay where they are until the next call.
    void setItems(const std::vector<const ClipboardHistoryItem*>& items);
    void setSelectedID(const std::optional<Uuid>& id);
    const std::optional<Uuid>& selectedID() const { return selectedID_; }

    const ClipboardHistoryListRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    std::optional<int> rowOf(const Uuid& id) const;
    // The listed items' identifiers, in order.
    std::vector<Uuid> itemIDs() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ClipboardHistoryListRow> rows_;
    std::optional<Uuid> selectedID_;
};

}  // namespace orv
