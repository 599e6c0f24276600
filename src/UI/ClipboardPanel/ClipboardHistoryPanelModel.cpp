#include "UI/ClipboardPanel/ClipboardHistoryPanelModel.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <algorithm>

namespace orv {
namespace {

using Items = std::vector<ClipboardHistoryItem>;

std::string withCount(std::string format, std::size_t count) {
    if (const std::size_t at = format.find("%d"); at != std::string::npos) {
        format.replace(at, 2, std::to_string(count));
    }
    return format;
}

std::vector<Uuid> idsOf(const Items& items) {
    std::vector<Uuid> ids;
    ids.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(ids), &ClipboardHistoryItem::id);
    return ids;
}

Items withPinned(const Items& items, bool pinned) {
    Items kept;
    std::ranges::copy_if(items, std::back_inserter(kept),
                         [pinned](const ClipboardHistoryItem& item) { return item.isPinned == pinned; });
    return kept;
}

}  // namespace

ClipboardHistoryPanelModel::ClipboardHistoryPanelModel(ClipboardPanelHistory& history,
                                                       ClipboardHistoryPanelSelection& selection,
                                                       const LocalizedBundle& texts)
    : history_(history), selection_(selection), texts_(texts) {
    visibleIDs_ = idsOf(visible());
    historyChanges_ = history_.subscribe([this] {
        visible_.reset();
        reconcileWhenVisibleItemsChanged();
    });
    queryChanges_ = selection_.searchQuery.subscribe([this](const std::string& query) {
        if (!query.empty()) {
            history_.recognizeMissingText();
        }
        reconcileWhenVisibleItemsChanged();
    });
}

const Items& ClipboardHistoryPanelModel::visible() const {
    const std::string& query = selection_.searchQuery.get();
    if (!visible_ || visible_->query != query) {
        visible_ = VisibleList{query, search_.filtered(pinnedFirst(history_.items()), query)};
    }
    return visible_->items;
}

const Items& ClipboardHistoryPanelModel::visibleItems() const {
    return visible();
}

Items ClipboardHistoryPanelModel::visiblePinnedItems() const {
    return withPinned(visible(), true);
}

Items ClipboardHistoryPanelModel::visibleRecentItems() const {
    return withPinned(visible(), false);
}

std::string ClipboardHistoryPanelModel::countLine() const {
    return withCount(texts_.localizedString("clipboard.history.count_format"), history_.items().size());
}

std::optional<std::string> ClipboardHistoryPanelModel::pinnedCountText() const {
    const auto pinned =
        static_cast<std::size_t>(std::ranges::count_if(history_.items(), &ClipboardHistoryItem::isPinned));
    if (pinned == 0) {
        return std::nullopt;
    }
    return withCount(texts_.localizedString("clipboard.history.pinned_count_format"), pinned);
}

std::optional<ClipboardPanelEmptyState> ClipboardHistoryPanelModel::emptyState() const {
    if (history_.items().empty()) {
        return ClipboardPanelEmptyState{"doc.on.clipboard", texts_.localizedString("Clipboard is empty"),
                                        texts_.localizedString("Copy text or an image, then open history again.")};
    }
    if (visible().empty()) {
        return ClipboardPanelEmptyState{"magnifyingglass", texts_.localizedString("No results"),
                                        texts_.localizedString("Nothing matches your search.")};
    }
    return std::nullopt;
}

void ClipboardHistoryPanelModel::appear() {
    selection_.reconcile(visible());
}

bool ClipboardHistoryPanelModel::moveSelection(int offset) {
    const std::optional<Uuid> before = selection_.selectedID.get();
    selection_.moveSelection(offset, visible());
    return selection_.selectedID.get() != before;
}

std::optional<ClipboardHistoryItem> ClipboardHistoryPanelModel::itemToPaste() {
    return selection_.selectedItem(visible());
}

ClipboardPanelExit ClipboardHistoryPanelModel::exit() {
    if (selection_.searchQuery.get().empty()) {
        return ClipboardPanelExit::closePanel;
    }
    clearSearch();
    return ClipboardPanelExit::searchCleared;
}

void ClipboardHistoryPanelModel::reconcileWhenVisibleItemsChanged() {
    std::vector<Uuid> ids = idsOf(visible());
    if (ids == visibleIDs_) {
        return;
    }
    visibleIDs_ = std::move(ids);
    selection_.reconcile(visible());
}

}  // namespace orv
