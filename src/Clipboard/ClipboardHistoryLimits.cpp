#include "Clipboard/ClipboardHistoryLimits.hpp"

#include <algorithm>

namespace orv::clipboardHistoryLimits {

std::vector<ClipboardHistoryItem> prunedItems(std::vector<ClipboardHistoryItem> items,
                                              const ClipboardHistorySettingsProviding& settings, Date now) {
    const auto maxRecent =
        static_cast<std::size_t>(std::clamp<std::int64_t>(settings.clipboardHistoryMaxItems(), 10, 200));
    const auto days = std::clamp<std::int64_t>(settings.clipboardHistoryRetentionDays(), 1, 30);
    const Date cutoff = now - static_cast<TimeInterval>(days) * kSecondsPerDay;

    std::vector<ClipboardHistoryItem> kept;
    std::size_t pinned = 0;
    for (ClipboardHistoryItem& item : items) {
        if (item.isPinned && pinned < kMaxPinnedItems) {
            kept.push_back(std::move(item));
            ++pinned;
        }
    }
    std::size_t recent = 0;
    // Moved-from pinned entries still say isPinned, so this pass never takes them.
    for (ClipboardHistoryItem& item : items) {
        if (!item.isPinned && item.createdAt >= cutoff && recent < maxRecent) {
            kept.push_back(std::move(item));
            ++recent;
        }
    }
    return applyByteBudget(std::move(kept));
}

std::vector<ClipboardHistoryItem> applyByteBudget(std::vector<ClipboardHistoryItem> items) {
    std::vector<ClipboardHistoryItem> kept;
    std::int64_t total = 0;
    for (ClipboardHistoryItem& item : items) {
        if (item.byteCount <= kLargestItemBytes && total + item.byteCount <= kTotalBytes) {
            total += item.byteCount;
            kept.push_back(std::move(item));
        }
    }
    return kept;
}

void sortForDisplay(std::vector<ClipboardHistoryItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const ClipboardHistoryItem& a, const ClipboardHistoryItem& b) {
        if (a.isPinned != b.isPinned) {
            return a.isPinned;
        }
        return a.lastUsedAt.value_or(a.createdAt) > b.lastUsedAt.value_or(b.createdAt);
    });
}

}  // namespace orv::clipboardHistoryLimits
