#include "UI/ClipboardPanel/ClipboardHistoryListModel.hpp"

#include <algorithm>

namespace orv {

void ClipboardHistoryListModel::setItems(const std::vector<const ClipboardHistoryItem*>& items) {
    beginResetModel();
    rows_.clear();
    const auto firstRecent = std::ranges::find_if(items, [](const ClipboardHistoryItem* item) { return !item->isPinned; });
    const auto addSection = [this](const char* title, auto begin, auto end) {
        if (begin == end) {
            return;
        }
        rows_.push_back({.sectionTitle = title, .firstInList = rows_.empty()});
        for (auto item = begin; item != end; ++item) {
            rows_.push_back({.item = *item, .lastInSection = item + 1 == end});
        }
    };
    addSection("Pinned", items.begin(), firstRecent);
    addSection("Recent", firstRecent, items.end());
    endResetModel();
}

void ClipboardHistoryListModel::setSelectedID(const std::optional<Uuid>& id) {
    if (id == selectedID_) {
        return;
    }
    const std::optional<int> before = selectedID_ ? rowOf(*selectedID_) : std::nullopt;
    selectedID_ = id;
    for (const std::optional<int> changed : {before, id ? rowOf(*id) : std::nullopt}) {
        if (changed) {
            Q_EMIT dataChanged(index(*changed), index(*changed));
        }
    }
}

std::optional<int> ClipboardHistoryListModel::rowOf(const Uuid& id) const {
    const auto found =
        std::ranges::find_if(rows_, [&id](const ClipboardHistoryListRow& row) { return row.item && row.item->id == id; });
    return found == rows_.end() ? std::nullopt : std::optional(static_cast<int>(found - rows_.begin()));
}

std::vector<Uuid> ClipboardHistoryListModel::itemIDs() const {
    std::vector<Uuid> ids;
    for (const ClipboardHistoryListRow& row : rows_) {
        if (row.item) {
            ids.push_back(row.item->id);
        }
    }
    return ids;
}

int ClipboardHistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ClipboardHistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    const ClipboardHistoryListRow& shown = row(index.row());
    return shown.item ? QString::fromStdString(shown.item->title) : QString::fromUtf8(shown.sectionTitle);
}

}  // namespace orv
