#include "UI/ClipboardPanel/ClipboardHistoryPanelModel.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <algorithm>

namespace orv {
namespace {

using Items = std::vector<ClipboardHistoryItem>;
using Listed = std::vector<const ClipboardHistoryItem*>;

std::string withCount(std::string format, std::size_t count) {
    if (const std::size_t at = format.find("%d"); at != std::string::npos) {
        format.replace(at, 2, std::to_string(count));
    }
    return format;
}

std::vector<Uuid> idsOf(const Listed& items) {
    std::vector<Uuid> ids;
    ids.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(ids), [](const ClipboardHistoryItem* item) { return item->id; });
    return ids;
}

Items copiesOf(const Listed& items, std::optional<bool> pinned = std::nullopt) {
    Items kept;
    for (const ClipboardHistoryItem* item : items) {
        if (!pinned || item->isPinned == *pinned) {
            kept.push_back(*item);
        }
    }
    return kept;
}

}  // namespace

ClipboardHistoryPanelModel::ClipboardHistoryPanelModel(ClipboardPanelHistory& history,
                                                       ClipboardHistoryPanelSelection& selection,
                                                       const LocalizedBundle& texts)
    : history_(history),
      selection_(selection),
      texts_(texts),
      ownSearch_(std::make_unique<ClipboardHistorySearch>()),
      search_(*ownSearch_) {
    follow();
}

ClipboardHistoryPanelModel::ClipboardHistoryPanelModel(ClipboardPanelHistory& history,
                                                       ClipboardHistoryPanelSelection& selection,
                                                       const LocalizedBundle& texts, ClipboardHistorySearch& search)
    : history_(history), selection_(selection), texts_(texts), search_(search) {
    follow();
}

void ClipboardHistoryPanelModel::follow() {
    visibleIDs_ = idsOf(visible());
    historyChanges_ = history_.subscribe([this] {
        visible_.reset();
        search_.historyChanged();
        reconcileWhenVisibleItemsChanged();
    });
    queryChanges_ = selection_.searchQuery.subscribe([this](const std::string& query) {
        if (!query.empty()) {
            history_.recognizeMissingText();
        }
        reconcileWhenVisibleItemsChanged();
    });
}

const Listed& ClipboardHistoryPanelModel::visible() const {
    const std::string& query = selection_.searchQuery.get();
    if (!visible_ || visible_->query != query) {
        visible_ = VisibleList{query, search_.matching(pinnedFirst(history_.items()), query)};
    }
    return visible_->items;
}

const Listed& ClipboardHistoryPanelModel::listedItems() const {
    return visible();
}

Items ClipboardHistoryPanelModel::visibleItems() const {
    return copiesOf(visible());
}

Items ClipboardHistoryPanelModel::visiblePinnedItems() const {
    return copiesOf(visible(), true);
}

Items ClipboardHistoryPanelModel::visibleRecentItems() const {
    return copiesOf(visible(), false);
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
    selection_.reconcileListed(visible());
}

bool ClipboardHistoryPanelModel::moveSelection(int offset) {
    const std::optional<Uuid> before = selection_.selectedID.get();
    selection_.moveSelectionInListed(offset, visible());
    return selection_.selectedID.get() != before;
}

std::optional<ClipboardHistoryItem> ClipboardHistoryPanelModel::itemToPaste() {
    return selection_.selectedListedItem(visible());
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
    selection_.reconcileListed(visible());
}

}  // namespace orv
