#include "UI/ClipboardPanel/ClipboardHistoryPanelSelection.hpp"

#include <algorithm>

namespace orv {
namespace {

using Items = std::vector<ClipboardHistoryItem>;
using Listed = std::vector<const ClipboardHistoryItem*>;

Listed::const_iterator findItem(const Listed& items, const std::optional<Uuid>& id) {
    if (!id) {
        return items.end();
    }
    return std::ranges::find(items, *id, [](const ClipboardHistoryItem* item) { return item->id; });
}

Listed listed(const Items& items) {
    Listed all;
    all.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(all), [](const ClipboardHistoryItem& item) { return &item; });
    return all;
}

}  // namespace

void ClipboardHistoryPanelSelection::reconcile(const Items& items) {
    reconcileListed(listed(items));
}

void ClipboardHistoryPanelSelection::moveSelection(int offset, const Items& items) {
    moveSelectionInListed(offset, listed(items));
}

std::optional<ClipboardHistoryItem> ClipboardHistoryPanelSelection::selectedItem(const Items& items) {
    return selectedListedItem(listed(items));
}

void ClipboardHistoryPanelSelection::reconcileListed(const Listed& items) {
    if (items.empty()) {
        selectedID.set(std::nullopt);
    } else if (findItem(items, selectedID.get()) != items.end()) {
        selectedID.set(selectedID.get());
    } else {
        selectedID.set(items.front()->id);
    }
}

void ClipboardHistoryPanelSelection::moveSelectionInListed(int offset, const Listed& items) {
    if (items.empty()) {
        selectedID.set(std::nullopt);
        return;
    }
    const auto current = findItem(items, selectedID.get());
    if (current == items.end()) {
        selectedID.set(items.front()->id);
        return;
    }
    const auto last = static_cast<std::ptrdiff_t>(items.size()) - 1;
    const auto target = std::clamp<std::ptrdiff_t>(current - items.begin() + offset, 0, last);
    selectedID.set(items[static_cast<std::size_t>(target)]->id);
}

std::optional<ClipboardHistoryItem> ClipboardHistoryPanelSelection::selectedListedItem(const Listed& items) {
    reconcileListed(items);
    const auto selected = findItem(items, selectedID.get());
    return selected == items.end() ? std::nullopt : std::optional(**selected);
}

std::optional<Uuid> defaultSelectionID(const Listed& items, const std::optional<Uuid>& preferredID) {
    if (findItem(items, preferredID) != items.end()) {
        return preferredID;
    }
    const ClipboardHistoryItem* newest = nullptr;
    for (const ClipboardHistoryItem* item : items) {
        // Strictly later, so that the first of equal dates wins.
        if (!item->isPinned && (!newest || item->createdAt.timeIntervalSinceReferenceDate >
                                               newest->createdAt.timeIntervalSinceReferenceDate)) {
            newest = item;
        }
    }
    if (newest) {
        return newest->id;
    }
    return items.empty() ? std::nullopt : std::optional(items.front()->id);
}

}  // namespace orv
