#include "UI/ClipboardPanel/ClipboardRowHeights.hpp"

#include <set>

namespace orv {

void ClipboardRowHeights::keepOnly(const std::vector<ClipboardHistoryItem>& items) {
    std::set<Uuid> present;
    for (const ClipboardHistoryItem& item : items) {
        present.insert(item.id);
    }
    std::erase_if(heights_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

}  // namespace orv
