#include "UI/ClipboardPanel/ClipboardQuickMenuEntry.hpp"

#include <algorithm>

namespace orv {

std::string ClipboardQuickMenuEntry::labelOf(std::size_t index, const ClipboardHistoryItem& item) {
    std::string label = std::to_string(index + 1) + ". " + item.title;
    if (item.kind != ClipboardHistoryKind::text && !item.subtitle.empty()) {
        label += " \u00B7 " + item.subtitle;
    }
    return label;
}

std::vector<ClipboardQuickMenuEntry> ClipboardQuickMenuEntry::entries(
    const std::vector<const ClipboardHistoryItem*>& items, std::size_t limit) {
    std::vector<ClipboardQuickMenuEntry> entries;
    const std::size_t count = std::min(limit, items.size());
    for (std::size_t index = 0; index < count; ++index) {
        entries.push_back({items[index]->id, labelOf(index, *items[index]), std::to_string(index + 1)});
    }
    return entries;
}

}  // namespace orv
