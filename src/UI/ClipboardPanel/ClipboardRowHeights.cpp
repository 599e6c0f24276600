#include "UI/ClipboardPanel/ClipboardRowHeights.hpp"

#include "UI/ClipboardPanel/ClipboardRowTextsCache.hpp"

namespace orv {

void ClipboardRowHeights::keepOnly(const std::vector<ClipboardHistoryItem>& items) {
    forgetItemsNotIn(heights_, items);
}

}  // namespace orv
